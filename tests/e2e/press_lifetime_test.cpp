// A press lives and dies with its word and its screen: held while the word ends, its release acts on nothing.
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "platform/player_texts.h"
#include "files/highscores.h"
#include "rules/game_clock.h"
#include "screens/play_rules.h"
#include "screens/round_end_dialog.h"

namespace noosle {
namespace {

using testing::GameSession;
using testing::scoreFile;
using testing::rankedTable;
using testing::scoreLine;
using testing::threeWords;

void holdWidget(GameSession& game, int widget) {
    const Widget& w = game.driver.screen().menuWidgets.at(static_cast<std::size_t>(widget));
    game.driver.pointAt(w.x + 75, w.y + 14);
    game.driver.press();
    game.driver.frame();
    ASSERT_EQ(w.pressed, 1);
}

// The DeathMatch is lost while "Zurück" is held; released on it, it must neither leave the game (and with
// it the highscore) nor leave a main menu behind that refuses every click.
TEST(PressLifetime, BackHeldWhileADeathMatchIsLostKeepsTheHighscoreAndTheMenusAnswer) {
    GameSession game(2, threeWords, scoreFile(rankedTable));
    game.startFromMenu();
    game.solveByKeys();
    const std::string solved = game.state().word;
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));

    holdWidget(game, backWidget);
    game.loseByKeys();
    ASSERT_EQ(game.state().lost, Latch::Held);
    EXPECT_EQ(game.driver.screen().menuWidgets[backWidget].pressed, 0);
    game.driver.release();  // still over "Zurück"
    game.driver.frames(3);
    EXPECT_FALSE(game.driver.screen().leaving);
    EXPECT_EQ(game.driver.screen().menuChoice, std::nullopt);

    ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 100));
    game.driver.type("Ada");
    game.driver.frames(4);
    game.driver.key(testing::enter);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::Highscore; }, 300));
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), "\"Ada\",4");

    ASSERT_TRUE(game.driver.settle());
    game.driver.clickWidget(0);  // "Zurück" of the highscore screen
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::MainMenu; }, 100));
    ASSERT_TRUE(game.driver.settle());
    game.driver.clickWidget(1);  // "Optionen"
    EXPECT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::OptionsMenu; }, 100));
}

// Held through a solved word and released in the dialog, "Zurück" does nothing; pressed anew in the next
// word it leaves as ever, and the main menu answers.
TEST(PressLifetime, BackHeldWhileAWordIsSolvedIsVoidAndWorksWhenPressedAgain) {
    GameSession game(1, threeWords);
    game.startFromMenu();
    holdWidget(game, backWidget);
    game.solveByKeys();
    ASSERT_EQ(game.state().won, Latch::Held);
    game.driver.release();
    game.driver.frames(3);
    EXPECT_FALSE(game.driver.screen().leaving);
    EXPECT_EQ(game.driver.screen().id, ScreenId::Play);
    const std::string solved = game.state().word;
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));
    EXPECT_EQ(game.driver.screen().id, ScreenId::Play);

    game.driver.clickWidget(backWidget);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::MainMenu; }, 100));
    ASSERT_TRUE(game.driver.settle());
    game.driver.clickWidget(0);  // "Spiel Starten"
    EXPECT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::Play; }, 100));
}

// A joker held until the time is up, released after that or in the very frame the time ran out: the word
// stays lost, nothing is revealed, nothing is scored.
TEST(PressLifetime, AJokerHeldUntilTheTimeIsUpActsOnNothing) {
    for (const int joker : {letterJokerWidget, exclusionJokerWidget}) {
        for (const bool sameFrame : {false, true}) {
            SCOPED_TRACE(std::to_string(joker) + (sameFrame ? " released as the time ran out" : " released after"));
            GameSession game(3, "Ab\r\n");
            game.startFromMenu();
            game.typeLetter('a');  // one letter left: the letter joker would solve the word
            holdWidget(game, joker);
            if (sameFrame) {
                ASSERT_TRUE(game.driver.runUntil(
                    [&] {
                        game.backend().advanceClock(1.0);
                        return game.clock().secondsLeft == 1;
                    },
                    400));
                game.backend().advanceClock(1.0);
                game.driver.release();
                game.driver.frame();
            } else {
                game.runOutOfTime();
                game.driver.release();
                game.driver.frames(3);
            }
            ASSERT_TRUE(game.state().timeUp);
            EXPECT_EQ(game.state().guessed, "A");
            EXPECT_EQ(game.state().won, Latch::Open);
            EXPECT_EQ(game.state().score, 0);
            EXPECT_EQ(game.driver.screen().menuWidgets[static_cast<std::size_t>(joker)].inactive, 0);
            int open = 0;
            for (int i = 0; i < letterCount; ++i) {
                open += available(game.driver, static_cast<std::size_t>(i));
            }
            EXPECT_EQ(open, 25);
            ASSERT_TRUE(game.driver.runUntil([&] { return game.state().lost == Latch::Held; }, 30));
            EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::highscoreMissedButton));
        }
    }
}

// Letters typed just after the last miss, or while the gallows runs on after the time, are meant for the
// word: the name field opens only once the message box has arrived.
TEST(PressLifetime, KeysTypedWhileTheMessageBoxFliesInDoNotLandInTheName) {
    for (const int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        GameSession game(mode, threeWords, scoreFile(rankedTable));
        game.startFromMenu();
        game.solveByKeys();
        const std::string solved = game.state().word;
        game.clickDialogWhenHome();
        ASSERT_TRUE(game.driver.runUntil(
            [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));
        if (mode == 2) {
            game.loseByKeys();
        } else {
            game.runOutOfTime();
        }
        int typed = 0;
        while (!game.dialogHome() && typed < 60) {
            game.typeLetter(static_cast<char>('q' + typed % 4));
            ++typed;
        }
        ASSERT_TRUE(game.dialogHome());
        EXPECT_GT(typed, 10);
        game.driver.frames(2);
        EXPECT_EQ(game.state().playerName, "");
        EXPECT_EQ(game.driver.screen().dialogWidgets[0].inactive, 1);
        game.driver.type("Bo");
        game.driver.frames(3);
        EXPECT_EQ(game.state().playerName, "Bo");
    }
}

}  // namespace
}  // namespace noosle
