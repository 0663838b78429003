#include <gtest/gtest.h>

#include <algorithm>

#include "draw/frame_state.h"
#include "platform/headless_backend.h"
#include "platform/platform_reset.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/play_rules.h"
#include "shell/main_loop.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        setBackend(&clock);
        screen.menuWidgets.assign(5, Widget{});
        finishEntering(screen);
        endFlyOut(screen);
        apply(game, NewGame{nullptr, timed30, 30});  // its clock starts a second over the limit
    }
    void TearDown() override {
        resetPlatformFloor();
        setBackend(nullptr);
    }
    static constexpr int timed30 = 3;
    HeadlessBackend clock;
    Game game;
    LetterBoard board;
    ScreenState screen;
};

TEST_F(GameClockTest, CountsEachChangeOfTheSecondAtMostOncePerFrame) {
    advanceClock(game, board, screen);  // the first count uses up the extra second
    EXPECT_EQ(game.clock.secondsLeft, 30);
    EXPECT_EQ(screen.menuWidgets[timeWidget].caption, "00:30");
    advanceClock(game, board, screen);
    clock.advanceClock(0.4);
    advanceClock(game, board, screen);
    EXPECT_EQ(game.clock.secondsLeft, 30);  // the same second of the wall clock
    clock.advanceClock(5.0);  // a long frame still counts only one second
    advanceClock(game, board, screen);
    EXPECT_EQ(game.clock.secondsLeft, 29);
    EXPECT_EQ(game.clock.lastCounted, clock.timeOfDay());
}

TEST_F(GameClockTest, StandsStillDuringFlightsAndWhileTheRoundIsOver) {
    advanceClock(game, board, screen);
    const int start = game.clock.secondsLeft;
    auto tick = [&] {
        clock.advanceClock(1.0);
        advanceClock(game, board, screen);
    };
    startEntering(screen);
    tick();
    finishEntering(screen);
    startFlyOut(screen);
    tick();
    endFlyOut(screen);
    game.won = Latch::Arrived;
    tick();
    game.won = Latch::Open;
    game.lost = Latch::Held;
    tick();
    game.lost = Latch::Open;
    EXPECT_EQ(game.clock.secondsLeft, start);
    tick();
    EXPECT_EQ(game.clock.secondsLeft, start - 1);
}

TEST_F(GameClockTest, TimeRunsOutAtZeroAndNeverGoesBelow) {
    game.clock.secondsLeft = 2;
    for (int i = 0; i < 5; ++i) {
        clock.advanceClock(1.0);
        advanceClock(game, board, screen);
    }
    EXPECT_EQ(game.clock.secondsLeft, 0);
    EXPECT_TRUE(game.timeUp);
    EXPECT_EQ(screen.menuWidgets[timeWidget].caption, "00:00");
}

// Back in a browser tab that was hidden: its frames stood still while the word went on being played, and
// the first frame back counts all that the wall clock moved, bounded by the time away on the steady timer.
TEST_F(GameClockTest, BackFromUnseenFramesEverySecondOwedIsCountedAtOnce) {
    constexpr int noon = 12 * 3600;
    const struct {
        int from;             // the wall clock's second at the last count
        int to;               // and now
        double away;          // how long the frames stood still
        int left;             // seconds left before
        int wanted;           // and after
        const char* what;
    } cases[] = {
        {noon, noon + 5, 5.2, 25, 20, "five seconds away"},
        {noon, noon + 41, 41.0, 29, 0, "longer than the time left: none below zero"},
        {noon, noon + 1, 0.3, 25, 24, "a short look away"},
        {24 * 3600 - 2, 1, 3.0, 25, 22, "across midnight"},
        {noon, noon - 3595, 5.0, 25, 20, "the wall clock put back an hour meanwhile"},
        {noon, noon + 3605, 5.0, 25, 20, "or forward"},
        {noon, noon + 3, 0.0, 25, 24, "frames the player saw stall: one second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clock.setTimeOfDay(c.from);
        game.clock.lastCounted = clock.timeOfDay();
        game.clock.secondsLeft = c.left;
        game.timeUp = false;
        clock.setTimeOfDay(c.to);
        clock.away = c.away;
        advanceClock(game, board, screen);
        EXPECT_EQ(game.clock.secondsLeft, c.wanted);
        EXPECT_EQ(game.timeUp, c.wanted == 0);
        EXPECT_EQ(screen.menuWidgets[timeWidget].caption, formatTime(c.wanted));
        clock.away = 0;  // the next frame is an ordinary one again
        clock.advanceClock(1.0);
        advanceClock(game, board, screen);
        EXPECT_EQ(game.clock.secondsLeft, std::max(c.wanted - 1, 0));
    }
}

TEST_F(GameClockTest, TimeAwayWhileNoWordIsPlayedIsNotCounted) {
    advanceClock(game, board, screen);
    const int start = game.clock.secondsLeft;
    game.won = Latch::Held;  // the box of a solved word stood open while the tab was hidden
    clock.advanceClock(20.0);
    clock.away = 20.0;
    advanceClock(game, board, screen);
    EXPECT_EQ(game.clock.secondsLeft, start);
}

TEST_F(GameClockTest, ATimeLabelThatDoesNotExistIsLeftAlone) {
    screen.menuWidgets.assign(4, Widget{});
    advanceClock(game, board, screen);
    EXPECT_EQ(screen.menuWidgets.size(), 4u);
}

}  // namespace
}  // namespace noosle
