// The letter joker in a term of several words, played through the main loop.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "screens/play_rules.h"

namespace noosle {
namespace {

using testing::GameSession;

TEST(LetterJoker, InATermWithBlanksItRevealsTheLastHiddenLetterAtTheFirstClick) {
    GameSession game(2, "Q R S T U V W\r\n");
    game.startFromMenu();
    for (const char c : std::string("qrstuv")) {
        game.typeLetter(c);
    }
    ASSERT_EQ(game.state().display, "Q R S T U V _");
    game.state().random = RandomSequence(3);  // a draw among the blanks, were they candidates
    game.driver.clickWidget(letterJokerWidget);
    EXPECT_TRUE(game.state().letterJokerSpent);
    EXPECT_EQ(available(game.driver, 'W' - 'A'), 0);
    game.driver.frames(2);
    EXPECT_EQ(game.state().display, "Q R S T U V W");
    EXPECT_EQ(game.state().won, Latch::Held);
    EXPECT_EQ(game.state().score, 14);  // the joker's letter is a hit
}

}  // namespace
}  // namespace noosle
