/*
 * Plays words to their end through the whole program and checks what the closing dialog shows,
 * where it leads and what reaches the score file. A session starts a game in a numbered mode,
 * usually with a prepared score table, solves or loses words by keys, waits for the dialog to fly
 * in and then answers it by name, Enter or click. The frame driver carries all state forward, so
 * the order matters: input meant for the dialog has to wait until the box is home, and the next
 * word may only be played once the latch of the last one is open again. The later tests put the
 * end of a word and the end of the time into the same frame to show which dialog wins.
 */
#include <gtest/gtest.h>

#include <string>

#include "e2e/game_session.h"
#include "files/highscores.h"
#include "platform/player_texts.h"
#include "screens/round_end_dialog.h"
#include "widgets/panel.h"

namespace noosle {
namespace {

using testing::GameSession;
using testing::scoreFile;
using testing::rankedTable;
using testing::scoreLine;
using testing::threeWords;

// Solves one word for 4 points and closes its dialog; then loses the next word.
void scoreFourThenLose(GameSession& game) {
    // The word has two different letters at 2 points each, and no miss takes a point off, which
    // gives 4.
    game.solveByKeys();
    ASSERT_EQ(game.state().score, 4);
    const std::string solved = game.state().word;
    game.clickDialogWhenHome();
    // The dialog needs many frames to close. Waiting for the open latch and for a different word
    // makes sure that the following keys go to the new word.
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().won == Latch::Open && game.state().word != solved; }, 200));
    game.loseByKeys();
    ASSERT_EQ(game.state().lost, Latch::Held);
}

// Walks through the whole name entry in one game: nothing typed, a name, the name emptied, blanks
// only, and the name that is confirmed. The score file is read after each change, since the entry
// is rewritten while the box is still open.
TEST(RoundEnd, DeathMatchHighscoreNameConfirmedWithEnter) {
    GameSession game(2, threeWords, scoreFile(rankedTable));
    game.startFromMenu();
    scoreFourThenLose(game);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40 && game.driver.screen().dialog.opening == 0; }, 100));
    game.driver.frame();
    EXPECT_TRUE(game.state().playerName.empty());  // the letter that lost the word is not in the name
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::highscoreEnteredButton));
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].inactive, 1);  // no name yet
    // The result is in the file from the moment the box asks for the name, under the neutral name, and every
    // change of the name is saved as it is typed.
    const std::string unnamed = "\"" + std::string(shownText(Text::highscoreNoName)) + "\",4";
    // The arguments are the mode and the place. With 4 points the result goes third, behind 10 and
    // 8 and ahead of 3 and 2.
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), unnamed);

    game.driver.key(testing::enter);  // an empty name is not confirmed
    game.driver.frame();
    // The click is refused just like Enter, because the button is inactive while there is no name,
    // so no choice is recorded.
    game.driver.clickDialogButton();
    EXPECT_EQ(game.driver.screen().dialog.choice, std::nullopt);

    game.driver.type("Bo");
    game.driver.frames(3);
    EXPECT_EQ(game.state().playerName, "Bo");
    // The backend knows a name is typed, and which (a phone's screen keyboard shows for it).
    EXPECT_TRUE(game.driver.backend().typingText);
    EXPECT_EQ(game.driver.backend().typedText, "Bo");
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), "\"Bo\",4");
    game.driver.key(testing::escape);  // empties the name instead of ending the program
    EXPECT_EQ(game.driver.frame(), FrameResult::Continue);
    EXPECT_TRUE(game.state().playerName.empty());
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), unnamed);
    game.driver.type("  ");  // blanks are no name
    game.driver.frames(3);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].inactive, 1);
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), unnamed);
    // Removes the two blanks, which would otherwise stand in front of the next name.
    game.driver.key(testing::escape);
    game.driver.frame();

    game.driver.type("Ada");
    game.driver.frames(4);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].inactive, 0);
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), "\"Ada\",4");
    game.driver.key(testing::enter);
    game.driver.frame();
    // The choice is recorded in the same frame as Enter, but the screen changes only after the
    // dialog has closed.
    EXPECT_EQ(game.driver.screen().dialog.choice, boxButton);
    EXPECT_EQ(game.driver.screen().dialog.closing, 1);
    game.driver.key(testing::enter);  // no second entry while the dialog closes
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::Highscore; }, 300));

    const std::string file = game.read("data/score.dat");
    // Kim and Lea follow directly after Ada, so neither the neutral name nor "Bo" has left a row
    // of its own: typing changes the one entry instead of adding more.
    EXPECT_EQ(scoreLine(file, 2, 1), "\"Eva\",10");
    EXPECT_EQ(scoreLine(file, 2, 2), "\"Jan\",8");
    EXPECT_EQ(scoreLine(file, 2, 3), "\"Ada\",4");
    EXPECT_EQ(scoreLine(file, 2, 4), "\"Kim\",3");
    EXPECT_EQ(scoreLine(file, 2, 5), "\"Lea\",2");
    EXPECT_EQ(game.state().score, 0);
    EXPECT_EQ(game.driver.screen().dialog.choice, std::nullopt);
    EXPECT_EQ(game.driver.screen().menuChoice, std::nullopt);
    EXPECT_FALSE(nameEntryActive(game.driver.screen()));
    EXPECT_FALSE(game.driver.backend().typingText);
    game.driver.settle();
}

TEST(RoundEnd, ANameWithAnUmlautReachesTheScoreFileAsTheCodePageWritesIt) {
    GameSession game(2, threeWords, scoreFile(rankedTable));
    game.startFromMenu();
    scoreFourThenLose(game);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 100));
    // 0x81 is a gap of the code page, no character: the field takes nothing for it.
    game.driver.type("J\xF6\x81rg");
    // Five bytes are typed and four are taken, so the wait is for a length of 4.
    ASSERT_TRUE(game.driver.runUntil(
        [&] { return game.state().playerName.size() == 4 && game.driver.screen().dialog.opening == 0; }, 100));
    EXPECT_EQ(game.state().playerName, "J\xF6rg");
    game.driver.key(testing::enter);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::Highscore; }, 300));
    // The expected name is spelled in bytes: 4A is J, F6 is the o with umlaut as a single byte, 72
    // is r and 67 is g. In UTF-8 the umlaut would take two bytes.
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 3), "\"\x4A\xF6\x72\x67\",4");
}

// The 4 points beat the 1 in fifth place, so Max drops out. Once the entry is in the table the
// last place holds 4 itself, and a strict comparison made then, 4 against 4, would find no
// highscore and lead to the main menu.
TEST(RoundEnd, DeathMatchEntryAtTheLastPlaceStillLeadsToTheHighscoreScreen) {
    // Ranks 1..4 above the result, rank 5 below: the entry itself lifts the last place to the result.
    GameSession game(2, threeWords,
                     scoreFile("\"Eva\",90\r\n\"Jan\",80\r\n\"Kim\",70\r\n\"Lea\",60\r\n\"Max\",1\r\n"));
    game.startFromMenu();
    scoreFourThenLose(game);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 100));
    game.driver.type("Ada");
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialogWidgets[0].inactive == 0; }, 100));
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id != ScreenId::Play; }, 300));
    EXPECT_EQ(game.driver.screen().id, ScreenId::Highscore);
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 5), "\"Ada\",4");
}

// The very first word is lost, so there are no points to enter and the box offers no name field.
TEST(RoundEnd, DeathMatchWithoutHighscoreReturnsToTheMainMenu) {
    GameSession game(2, threeWords, scoreFile(rankedTable));
    game.startFromMenu();
    game.loseByKeys();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40 && game.driver.screen().dialog.opening == 0; }, 100));
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::highscoreMissedButton));
    EXPECT_FALSE(nameEntryActive(game.driver.screen()));
    EXPECT_FALSE(game.driver.backend().typingText);  // no keyboard comes up for a box without a name
    // Taken while the box is still open, so the later comparison shows that closing it writes
    // nothing new to the scores.
    const std::string before = game.read("data/score.dat");
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id != ScreenId::Play; }, 300));
    EXPECT_EQ(game.driver.screen().id, ScreenId::MainMenu);
    EXPECT_EQ(game.read("data/score.dat"), before);
    game.driver.key(testing::escape);  // outside the name entry Escape ends the program
    EXPECT_EQ(game.driver.frame(), FrameResult::Shutdown);
}

// The parameter is the number of the game mode; the modes used are listed where the suite is
// instantiated.
class TimedModes : public ::testing::TestWithParam<int> {};

TEST_P(TimedModes, TimeRunsOutGallowsRunsOnThenNameByButtonLeadsToHighscore) {
    const int mode = GetParam();
    GameSession game(mode, threeWords);
    game.startFromMenu();
    // The miss has two effects to check: the score becomes 4 minus 1, which is 3, and the gallows
    // stands at stage 1, so the stage 0 after the dialog proves a reset.
    game.typeLetter('z');
    game.solveByKeys();
    ASSERT_EQ(game.state().score, 3);
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open; }, 200));
    EXPECT_EQ(game.state().stage, 0);  // a fresh gallows for the next word in a timed game
    game.typeLetter('z');
    game.runOutOfTime();
    EXPECT_EQ(game.clock().secondsLeft, 0);

    // The gallows runs on, one picture a frame, and only then the button flies in.
    int stage = game.state().stage;
    // Stage 11 is the finished gallows. Until it is reached each frame must add exactly one stage,
    // while the button waits at its starting position and the dialog is not yet opening.
    while (stage < 11) {
        EXPECT_EQ(game.driver.screen().dialog.opening, 0);
        EXPECT_EQ(game.driver.screen().dialogWidgets[0].x, game.driver.screen().dialogWidgets[0].startX);
        game.driver.frame();
        EXPECT_EQ(game.state().stage, stage + 1);
        stage = game.state().stage;
    }
    // One frame beyond the last picture ends the game. The latch reads Arrived in the frame that
    // starts the dialog, and Held comes after it.
    game.driver.frame();
    EXPECT_EQ(game.state().lost, Latch::Arrived);
    EXPECT_EQ(game.driver.screen().dialog.opening, 1);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 100));  // the name field opens on arrival
    game.driver.type("Tom");
    game.driver.frames(3);
    EXPECT_EQ(game.state().playerName, "Tom");
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id != ScreenId::Play; }, 300));
    EXPECT_EQ(game.driver.screen().id, ScreenId::Highscore);
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), mode, 1), "\"Tom\",3");
    // The result went only into the table of the mode played; an unused place of another mode is
    // written as an empty name with 0 points.
    EXPECT_EQ(scoreLine(game.read("data/score.dat"), 2, 1), "\"\",0");
}

// No score file is prepared, so the table has free places, and a result of 0 points still does not
// earn one.
TEST_P(TimedModes, TimeUpWithoutPointsEndsInTheMainMenu) {
    GameSession game(GetParam(), threeWords);
    game.startFromMenu();
    game.runOutOfTime();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().lost == Latch::Held; }, 30));
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40 && game.driver.screen().dialog.opening == 0; }, 100));
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::highscoreMissedButton));
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id != ScreenId::Play; }, 300));
    EXPECT_EQ(game.driver.screen().id, ScreenId::MainMenu);
}

// Both parameterized tests run once for each of the three modes, six runs in all. The number at
// the end of a test's name is the position in this list, so 0 stands for mode 3.
INSTANTIATE_TEST_SUITE_P(Modes, TimedModes, ::testing::Values(3, 4, 5));

// In a timed mode a lost word does not end the game: the next word comes with the score kept and
// the gallows cleared.
TEST(RoundEnd, LostWordInATimedGameGoesOnWithAFreshGallows) {
    GameSession game(4, threeWords);
    game.startFromMenu();
    game.solveByKeys();
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open; }, 200));
    const std::string word = game.state().word;
    game.loseByKeys();
    EXPECT_EQ(game.state().lost, Latch::Held);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::roundLostButton));
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40 && game.driver.screen().dialog.opening == 0; }, 100));
    // Noted while the dialog stands still, to show that the frames it takes to click and close it
    // cost no playing time.
    const int left = game.clock().secondsLeft;
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().lost == Latch::Open; }, 200));
    EXPECT_NE(game.state().word, word);
    EXPECT_EQ(game.state().stage, 0);
    EXPECT_EQ(game.state().score, 4);
    EXPECT_EQ(game.clock().secondsLeft, left);
    // Counting starts again from the present moment. If the old time were kept, the first count of
    // the new word would also take off the seconds spent in the dialog.
    EXPECT_EQ(game.clock().lastCounted, timeOfDay());
    EXPECT_EQ(game.driver.screen().id, ScreenId::Play);
}

// The last letter and the last second fall into the same frame. The solved word is shown first,
// and the end of the game waits until its dialog is closed.
TEST(RoundEnd, WordSolvedAsTheTimeRunsOutShowsTheSolvedDialogFirst) {
    GameSession game(3, threeWords);
    game.startFromMenu();
    const std::string word = game.state().word;
    game.typeLetter(word[0]);
    // With one second left and the clock moved on by one, the frame that takes the next letter
    // also counts down to 0.
    game.clock().secondsLeft = 1;
    game.backend().advanceClock(1.0);
    game.typeLetter(word[1]);
    EXPECT_EQ(game.clock().secondsLeft, 0);
    EXPECT_TRUE(game.state().timeUp);
    EXPECT_EQ(game.state().won, Latch::Arrived);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::roundSolvedTimedButton));
    game.clickDialogWhenHome();
    // The word's latch opens again, but the time stays up, so the game goes on to its time-up
    // ending instead of giving the player another word to solve.
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open && game.state().timeUp; }, 200));
    EXPECT_EQ(game.clock().secondsLeft, 0);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().lost == Latch::Held; }, 30));
}

TEST(RoundEnd, WordLostAsTheTimeRunsOutShowsTheTimeUpDialog) {
    GameSession game(5, threeWords);
    game.startFromMenu();
    // One stage short of the finished gallows, so the single miss below loses the word in the same
    // frame in which the time runs out.
    game.state().stage = 10;
    game.clock().secondsLeft = 1;
    game.backend().advanceClock(1.0);
    char miss = 'Z';
    // Looks for a letter the word lacks, going down from Z. For a word with a Z but no Y it stops
    // at Y.
    while (containsLetter(game.state().word, miss)) {
        --miss;
    }
    game.typeLetter(miss);
    EXPECT_TRUE(game.state().timeUp);
    EXPECT_EQ(game.state().lost, Latch::Arrived);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade > 40; }, 100));
    game.driver.frame();
    // the time-up dialog, not the lost word's
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::highscoreMissedButton));
}

TEST(RoundEnd, DialogClickedWhileItFliesInStillCloses) {
    GameSession game(1, threeWords);
    game.startFromMenu();
    const std::string word = game.state().word;
    game.solveByKeys();
    // Stops while the button is still on its way, at most 75 pixels to the right of its place; the
    // check that follows confirms that the dialog is still opening.
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialogWidgets[0].x <= game.driver.screen().dialogWidgets[0].homeX + 15 * 5; }, 100));
    ASSERT_EQ(game.driver.screen().dialog.opening, 1);
    // Press and release where the button will stand in each of the two frames.
    const Widget& w = game.driver.screen().dialogWidgets[0];
    // The button moves on by one step within the frame, before the press is judged, so the pointer
    // aims one step ahead. The 75 and 14 pick a point inside the button.
    game.driver.pointAt(w.x - w.stepX + 75, w.y - w.stepY + 14);
    game.driver.press();
    game.driver.frame();
    // The reference follows the live widget, so the same sum now gives the position one step
    // further on. Without pointing anew, the release would use the place of the frame before.
    game.driver.pointAt(w.x - w.stepX + 75, w.y - w.stepY + 14);
    game.driver.release();
    game.driver.frame();
    EXPECT_EQ(game.driver.screen().dialog.choice, boxButton);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().word != word; }, 200));
    // Both movements must be over by the next word; the click during the fly-in may not leave the
    // dialog half open or still closing.
    EXPECT_EQ(game.driver.screen().dialog.opening, 0);
    EXPECT_EQ(game.driver.screen().dialog.closing, 0);
}

// Takes both boxes, for a solved and for a lost word, through one game without a time limit. Each
// has to come to rest and reach a fade of 160, well beyond the 40 the other tests wait for.
TEST(RoundEnd, DialogCaptures) {
    GameSession game(1, threeWords);
    game.startFromMenu();
    game.solveByKeys();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade >= 160 && game.driver.screen().dialog.opening == 0; }, 100));
    game.driver.frame();
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open; }, 200));
    game.loseByKeys();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.panel.fade >= 160 && game.driver.screen().dialog.opening == 0; }, 100));
    game.driver.frame();
}

}  // namespace
}  // namespace noosle
