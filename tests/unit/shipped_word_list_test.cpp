// The game's own word list, dealt as games deal it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "files/settings.h"
#include "files/word_file.h"
#include "rules/game.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

// Our own list under "Alle Gruppen", dealt round after round as a game deals it: some of its words stand in
// two groups, and a search for the current word kept coming back to the first of them.
TEST(ShippedWordList, AllGroupsDealsEveryEntryOncePerPass) {
    testing::FrameDriver driver;
    driver.start();
    Game& game = driver.game().session.game;
    LetterBoard& board = driver.board();
    WordLists& words = driver.game().session.files.words;
    words.group = {GroupChoice::Kind::All, 0};
    std::vector<std::string> all;
    for (const WordEntry& entry : words.words) {
        all.push_back(entry.word);
    }
    std::sort(all.begin(), all.end());
    ASSERT_GT(all.size(), 1000u);
    ASSERT_NE(std::adjacent_find(all.begin(), all.end()), all.end()) << "no word stands twice";
    startGame(game, board, words, firstGameMode, defaultTimeLimit);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> dealt;
        for (std::size_t i = 0; i < all.size(); ++i) {
            dealt.push_back(game.word);
            playOnBoard(game, board, NextWord{&words, {}});
        }
        std::sort(dealt.begin(), dealt.end());
        EXPECT_TRUE(dealt == all) << "pass " << pass << ": "
                                  << std::set<std::string>(dealt.begin(), dealt.end()).size() << " different words of "
                                  << std::set<std::string>(all.begin(), all.end()).size();
    }
}

// The clock's whole seconds alone gave games started within one second the same words in the same order.
TEST(ShippedWordList, GamesStartedWithinOneSecondDealDifferentOrders) {
    std::set<std::vector<std::string>> orders;
    for (const double fraction : {0.1, 0.4, 0.7}) {
        testing::FrameDriver driver;
        driver.backend().clockSeconds = 1000.0 + fraction;
        driver.start();
        Game& game = driver.game().session.game;
        LetterBoard& board = driver.board();
        const WordLists& words = driver.game().session.files.words;
        startGame(game, board, words, firstGameMode, defaultTimeLimit);
        std::vector<std::string> order;
        for (int i = 0; i < 5; ++i) {
            order.push_back(game.word);
            playOnBoard(game, board, NextWord{&words, {}});
        }
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 3u);
}

}  // namespace
}  // namespace noosle
