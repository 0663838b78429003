// A button held down while the keyboard takes it out of play must not keep that press: otherwise the pointer
// resting on it later chooses it without any click.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "files/highscores.h"
#include "screens/round_end_dialog.h"

namespace noosle {
namespace {

using testing::GameSession;

const LetterButton& button(GameSession& game, char c) { return game.driver.board()[static_cast<std::size_t>(c - 'A')]; }

// The round-end dialog's button lies over M: a click there leaves the pointer on M as the next word starts.
constexpr int overMAndDialogX = 275;
constexpr int overMAndDialogY = 297;

TEST(StrayPress, ALetterTypedWhileHeldIsNotChosenAgainByThePointerInTheNextWord) {
    GameSession game(1, "Ab\r\nCd\r\nEf\r\n");
    game.startFromMenu();
    const LetterButton& m = button(game, 'M');
    ASSERT_TRUE(m.x + 5 <= overMAndDialogX && overMAndDialogX <= m.x + 23);
    ASSERT_TRUE(m.y + 5 <= overMAndDialogY && overMAndDialogY <= m.y + 24);

    game.driver.pointAt(overMAndDialogX, overMAndDialogY);
    game.driver.press();
    game.driver.frame();
    EXPECT_EQ(m.pressed, 1);
    game.typeLetter('m');  // held and typed: the keyboard chooses it
    EXPECT_EQ(game.state().guessed, "M");
    EXPECT_EQ(m.pressed, 0);
    game.driver.release();
    game.driver.frame();

    game.solveByKeys();
    ASSERT_EQ(game.state().won, Latch::Held);
    const std::string solved = game.state().word;
    ASSERT_TRUE(game.driver.runUntil([&] {
        return game.driver.screen().dialog.opening == 0 && game.driver.screen().dialogWidgets[0].x == game.driver.screen().dialogWidgets[0].homeX && game.driver.screen().dialog.panel.fade > 40;
    }));
    game.driver.click(overMAndDialogX, overMAndDialogY);
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));
    game.driver.frames(5);
    EXPECT_EQ(game.state().guessed, "");  // the pointer resting on M chose nothing
    EXPECT_EQ(testing::available(game.driver, static_cast<std::size_t>(m.letter - 'A')), 1);
    EXPECT_EQ(m.pressed, 0);
}

// The highscore scene: a name is typed, the pointer holds "Nicht schlecht!", Backspace empties the name.
TEST(StrayPress, AHighscoreNameIsNotConfirmedByAPressHeldWhileTheButtonWasInactive) {
    GameSession game(2, "Ab\r\nCd\r\nEf\r\n",
                     testing::scoreFile("\"Eva\",10\r\n\"Jan\",8\r\n\"Kim\",3\r\n\"Lea\",2\r\n\"Max\",1\r\n"));
    game.startFromMenu();
    game.solveByKeys();
    const std::string solved = game.state().word;
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));
    game.loseByKeys();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40 && game.driver.screen().dialog.opening == 0; }, 100));
    game.driver.frame();
    ASSERT_TRUE(nameEntryActive(game.driver.screen()));

    game.driver.type("A");
    game.driver.frames(3);
    ASSERT_EQ(game.driver.screen().dialogWidgets[0].inactive, 0);
    const Widget& w = game.driver.screen().dialogWidgets[0];
    game.driver.pointAt(w.x + 75, w.y + 14);
    game.driver.press();
    game.driver.frame();
    game.driver.key(pressedKey(Key::Backspace));
    game.driver.frames(3);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].inactive, 1);
    game.driver.release();
    game.driver.frames(2);
    game.driver.type("B");
    game.driver.frames(5);
    EXPECT_EQ(game.driver.screen().dialog.choice, std::nullopt);  // no click was made
    EXPECT_EQ(game.driver.screen().dialog.closing, 0);
    EXPECT_EQ(game.state().playerName, "B");
    EXPECT_EQ(game.driver.screen().id, ScreenId::Play);
}

}  // namespace
}  // namespace noosle
