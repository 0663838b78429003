#include <gtest/gtest.h>

#include <vector>

#include "shell/board_walk.h"

namespace noosle {
namespace {

// A board drawn by hand, its spots numbered in reading order:
//    0   1   2   3        (y 0, x 0 10 20 30)
//      4   5   6          (y 10, x 5 15 25; 5 takes no press)
//    7                    (y 20, x 0)
std::vector<BoardSpot> board() {
    return {{0, 0, true},  {10, 0, true},  {20, 0, true},  {30, 0, true}, {5, 10, true},
            {15, 10, false}, {25, 10, true}, {0, 20, true}};
}

TEST(BoardWalk, ArrowsMoveInSpaceRoundTheEdgesAndPassOverUsedSpots) {
    const struct {
        int from;
        Arrow arrow;
        int to;
    } cases[] = {
        {0, Arrow::Right, 1}, {3, Arrow::Right, 0},  // round the row's end
        {0, Arrow::Left, 3},  {2, Arrow::Left, 1},
        {4, Arrow::Right, 6}, {6, Arrow::Right, 4},  // 5 is passed over
        {7, Arrow::Left, 7},  {7, Arrow::Right, 7},  // alone in its row
        {1, Arrow::Down, 4},                         // 5 lies as near as 4 but is used
        {3, Arrow::Down, 6},  {2, Arrow::Down, 6},
        {6, Arrow::Down, 7},  {7, Arrow::Down, 0},   // round the bottom to the top row
        {0, Arrow::Up, 7},    {7, Arrow::Up, 4},     {6, Arrow::Up, 2},
        {5, Arrow::Up, 1},                           // from a used spot too: 10 and 20 as near, the left one
    };
    const std::vector<BoardSpot> spots = board();
    for (const auto& c : cases) {
        EXPECT_EQ(spotInDirection(spots, c.from, c.arrow), c.to) << "from " << c.from << " arrow " << int(c.arrow);
    }
}

TEST(BoardWalk, ARowWithoutActiveSpotsIsPassedAndNoneLeftStays) {
    std::vector<BoardSpot> spots = board();
    spots[4].active = false;
    spots[6].active = false;
    EXPECT_EQ(spotInDirection(spots, 1, Arrow::Down), 7);  // the middle row is used up
    EXPECT_EQ(spotInDirection(spots, 7, Arrow::Up), 0);
    for (BoardSpot& s : spots) {
        s.active = false;
    }
    for (const Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        EXPECT_EQ(spotInDirection(spots, 2, arrow), 2);
    }
    EXPECT_EQ(spotInDirection(spots, -1, Arrow::Down), -1);
    EXPECT_EQ(spotInDirection(spots, 8, Arrow::Down), 8);
}

}  // namespace
}  // namespace noosle
