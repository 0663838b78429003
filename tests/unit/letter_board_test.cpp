/*
 * Drives the letter board through whole frames (input read, board updated, board drawn) and checks
 * what they do to the game, the buttons and the sounds. The fixture's board and game carry over
 * from frame to frame, so a click takes two calls: one with the button down, the next with it up.
 * Sounds are read back from a recording device. The layout test stands apart and looks only at a
 * freshly built board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "files/word_file.h"
#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "support/hover_edges.h"
#include "support/recording_media.h"
#include "widgets/panel_shape.h"

namespace noosle {
namespace {

// The cases pin a grid of seven letters to a row, 40 pixels apart both ways. G, index 6, stands at
// 56 + 6 * 40 = 296; Z, index 25, is the fifth of the last row, at 60 + 4 * 40 = 220.
TEST(LetterBoardLayout, FourRowsWithTheFirstRowFourPixelsFurtherLeft) {
    resetPlatformFloor();
    LetterBoard board;
    buildLetterBoard(board);
    struct Case {
        int index;
        const char* caption;
        int x, y;
    };
    const Case cases[] = {{0, "A", 56, 235},  {6, "G", 296, 235}, {7, "H", 60, 275},
                          {14, "O", 60, 315}, {21, "V", 60, 355}, {25, "Z", 220, 355}};
    for (const Case& c : cases) {
        EXPECT_EQ(board[c.index].caption, c.caption);
        EXPECT_EQ(board[c.index].x, c.x) << c.caption;
        EXPECT_EQ(board[c.index].y, c.y) << c.caption;
        EXPECT_EQ(board[c.index].letter, c.caption[0]);
    }
    resetPlatformFloor();
}

class LetterBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        resources.programDir = "/prog";
        for (const char* name : {"pressdown", "active", "inactive"}) {
            // The recorder plays only files it was told of; without these the opens would fail and
            // sounds() would miss the plays.
            media.addFile(resources.programDir + "/data/snd/" + name + ".wav");
        }
        game.random = RandomSequence(1);
        setPages(1, 0);
        buildLetterBoard(board);
        startGame(game, board, words, deathMatch, timeLimit);
        media.clear();
    }
    void TearDown() override { resetPlatformFloor(); }

    std::vector<std::string> sounds() const { return media.played(); }
    // One frame of the board with this input.
    void frame(int x, int y, int buttons, KeyPress key = {}) {
        input.read(MouseReading{x, y, 0, buttons}, key);
        updateLetterBoard(board, game, ClickSounds{resources.programDir, 1}, input, KeyboardFocus{});
        drawLetterBoard(board, shapes, resources, Looks{});
    }
    // Takes a capital A to Z only: the letter becomes the index, unchecked here, so 'Q' is 16.
    LetterButton& button(char letter) { return board[letter - 'A']; }
    // The letter can still be guessed in the game.
    int open(char letter) const { return letterOpen(game, letter) ? 1 : 0; }

    testing::RecordingMedia media;
    FrameInput input;
    Resources resources;
    Game game;
    LetterBoard board;
    PanelShapes shapes;
    const int deathMatch = 2;
    const int timeLimit = 90;
    // Both words use just A and B, so whichever is dealt, Q is a wrong guess and the absent
    // letters are C to Z. With two words the next one can differ.
    const WordLists words{{{"Tiere", "AB"}, {"Tiere", "BAB"}}, {"Tiere"}, {GroupChoice::Kind::One, 0}};
};

TEST_F(LetterBoardTest, NewGameDealsAWordAndSetsTheClock) {
    EXPECT_TRUE(game.word == "AB" || game.word == "BAB");
    EXPECT_EQ(absentLetters(game.word), "CDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(game.clock.secondsLeft, 91);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.stage, 0);
}

TEST_F(LetterBoardTest, NextWordKeepsScoreNameStageAndTimeButFreesAllLetters) {
    apply(game, GuessLetter{'Q'});
    game.score = 7;
    game.playerName = "Ada";
    game.stage = 6;
    game.won = Latch::Held;
    game.clock.secondsLeft = 12;
    const std::string before = game.word;
    // Score 7, stage 6 and 12 seconds are not what a new game starts with (0, 0 and 91), so a
    // restart here would not pass for a next word.
    playOnBoard(game, board, NextWord{&words, {}});
    EXPECT_NE(game.word, before);
    EXPECT_EQ(game.score, 7);
    EXPECT_EQ(game.playerName, "Ada");
    EXPECT_EQ(game.stage, 6);
    EXPECT_EQ(game.clock.secondsLeft, 12);
    EXPECT_EQ(game.won, Latch::Open);
    EXPECT_EQ(open('Q'), 1);
    EXPECT_TRUE(game.guessed.empty());
}

TEST_F(LetterBoardTest, ClickChoosesALetterWithPressActiveAndReleaseSounds) {
    const LetterButton& q = button('Q');
    frame(q.x + 10, q.y + 10, 1);
    EXPECT_EQ(q.pressed, 1);
    frame(q.x + 10, q.y + 10, 0);
    // The choice falls on the release: Q is now closed, and being in neither word it moves the
    // stage from 0 to 1.
    EXPECT_EQ(open('Q'), 0);
    EXPECT_EQ(game.guessed, "Q");
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"pressdown", "active", "pressdown"}));
}

TEST_F(LetterBoardTest, PressMoveOffAndReleaseDoesNotChoose) {
    const LetterButton& q = button('Q');
    frame(q.x + 5, q.y + 24, 1);  // the corner of the hover box counts
    // x + 24 is one pixel past the right edge at x + 23, so the button is let go off the letter
    // and the press lapses.
    frame(q.x + 24, q.y + 10, 1);
    frame(q.x + 24, q.y + 10, 0);
    EXPECT_EQ(open('Q'), 1);
    EXPECT_EQ(q.pressed, 0);
    EXPECT_TRUE(game.guessed.empty());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"pressdown", "pressdown"}));
}

TEST_F(LetterBoardTest, TheHoverBoxHasItsFourEdgesIncluded) {
    // x + 5..x + 23 by y + 5..y + 24.
    const LetterButton& q = button('Q');
    for (const testing::EdgePoint& p : testing::hoverEdges(5, 5, 23, 24)) {
        frame(q.x + p.dx, q.y + p.dy, 1);
        EXPECT_EQ(q.pressed, p.inside ? 1 : 0) << p.dx << "," << p.dy;
        // Releases at the page corner, away from the letters, so no press here ends in a choice
        // and the next point starts unpressed.
        frame(0, 0, 0);
    }
    EXPECT_EQ(open('Q'), 1);
}

TEST_F(LetterBoardTest, UsedLetterRefusesClickAndKeyWithTheInactiveSound) {
    frame(0, 0, 0, typedKey('q'));
    EXPECT_EQ(open('Q'), 0);
    media.clear();
    frame(0, 0, 0, typedKey('Q'));
    const LetterButton& q = button('Q');
    frame(q.x + 10, q.y + 10, 1);
    frame(q.x + 10, q.y + 10, 0);
    EXPECT_EQ(game.guessed, "Q");
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"inactive", "inactive"}));
}

TEST_F(LetterBoardTest, KeysOfEitherCaseChooseAndOthersMatchNothing) {
    frame(0, 0, 0, typedKey('a'));
    EXPECT_EQ(input.key(), KeyPress{});  // a letter the board took reaches nothing after it
    frame(0, 0, 0, typedKey('B'));
    frame(0, 0, 0, typedKey('1'));
    EXPECT_EQ(input.key(), typedKey('1'));
    frame(0, 0, 0, typedKey('\xE4'));
    EXPECT_EQ(game.guessed, "AB");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"active", "active"}));
}

TEST_F(LetterBoardTest, NothingIsTakenWhileTheRoundIsOver) {
    // The held latch blocks key and mouse alike, and silently, unlike a used letter, which answers
    // with the inactive sound.
    game.lost = Latch::Held;
    const LetterButton& q = button('Q');
    frame(0, 0, 0, typedKey('c'));
    frame(q.x + 10, q.y + 10, 1);
    frame(q.x + 10, q.y + 10, 0);
    EXPECT_TRUE(game.guessed.empty());
    EXPECT_EQ(q.pressed, 0);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace noosle
