#include <gtest/gtest.h>

#include <string>

#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/round_setup.h"
#include "shell/main_loop.h"

namespace noosle {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A word in the middle of a game: points, a name, half a gallows, some guesses, a latch set.
GameState midGame() {
    GameState game;
    game.playerName = "Ada";
    game.score = 12;
    game.won = 2;
    game.lost = 1;
    game.timeUp = 1;
    game.stage = 6;
    game.word = "HUND";
    game.display = "H___";
    game.guessed = "hxq";
    game.absentLetters = "ABC";
    return game;
}

TEST(AbsentLetters, TheBoardsLettersTheWordLacksInBoardOrderWhateverTheCase) {
    const struct {
        std::string_view word;
        std::string_view board;
        std::string_view absent;
    } cases[] = {
        {"AB", alphabet, "CDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"ab", alphabet, "CDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"Quiz", alphabet, "ABCDEFGHJKLMNOPRSTVWXY"},
        {"Straße-3", alphabet, "BCDFGHIJKLMNOPQUVWXYZ"},  // ß, hyphen and digit have no letter of the board
        {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", alphabet, ""},
        {"", alphabet, alphabet},
        {"HUND", "", ""},  // a board not yet built lacks every letter
        {"HUND", "ZHA", "ZA"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(absentLetters(c.word, c.board), c.absent) << c.word << " / " << c.board;
    }
}

// Every word starts with nothing guessed and no latch set; only a new game takes the points, the name and the
// gallows back to nothing.
TEST(RoundSetup, AWordStartsOpenAndOnlyANewGameStartsFromNothing) {
    const struct {
        const char* what;
        GameState (*start)(const GameState&, std::string, std::string_view);
        int score;
        std::string_view name;
        int stage;
    } cases[] = {
        {"next word", wordStarted, 12, "Ada", 6},
        {"new game", gameStarted, 0, "", 0},
    };
    for (const auto& c : cases) {
        const GameState next = c.start(midGame(), "Esel", alphabet);
        EXPECT_EQ(next.word, "Esel") << c.what;
        EXPECT_EQ(next.guessed, "") << c.what;
        EXPECT_EQ(next.absentLetters, "ABCDFGHIJKMNOPQRTUVWXYZ") << c.what;
        EXPECT_EQ(next.won, 0) << c.what;
        EXPECT_EQ(next.lost, 0) << c.what;
        EXPECT_EQ(next.timeUp, 0) << c.what;
        EXPECT_EQ(next.score, c.score) << c.what;
        EXPECT_EQ(next.playerName, c.name) << c.what;
        EXPECT_EQ(next.stage, c.stage) << c.what;
    }
}

// The misses of the untimed modes add up over the whole game; a timed game hangs every word anew.
TEST(RoundSetup, TheNextWordAfterTheMessageBoxKeepsTheGallowsOnlyWithoutTime) {
    const struct {
        int mode;
        int stage;
    } cases[] = {{1, 6}, {2, 6}, {3, 0}, {4, 0}, {5, 0}, {0, 6}, {6, 6}};
    for (const auto& c : cases) {
        GameState lostWord = midGame();
        lostWord.won = 0;
        lostWord.timeUp = 0;
        const GameState next = nextWordStarted(lostWord, "Esel", alphabet, c.mode);
        EXPECT_EQ(next.stage, c.stage) << "mode " << c.mode;
        EXPECT_EQ(next.word, "Esel") << "mode " << c.mode;
        EXPECT_EQ(next.lost, 0) << "mode " << c.mode;
        EXPECT_EQ(next.guessed, "") << "mode " << c.mode;
        EXPECT_EQ(next.score, 12) << "mode " << c.mode;
        EXPECT_EQ(next.playerName, "Ada") << "mode " << c.mode;
    }
}

TEST(TimeUpFrame, TheGallowsRunsOnOnePictureAFrameToTheLast) {
    const struct {
        int timeUp;
        int stage;
        int next;
    } cases[] = {{1, 0, 1}, {1, 5, 6}, {1, 10, 11}, {1, 11, 11}, {0, 5, 5}, {0, 11, 11}};
    for (const auto& c : cases) {
        GameState game = midGame();
        game.timeUp = c.timeUp;
        game.stage = c.stage;
        const GameState next = timeUpFrame(game);
        EXPECT_EQ(next.stage, c.next) << c.timeUp << "/" << c.stage;
        EXPECT_EQ(next.lost, game.lost);  // the round's end latches the complete gallows, not this step
    }
}

TEST(GameClock, AGameStartsASecondOverItsLimitAndAHeldClockWaitsForTheNextSecond) {
    resetProgram();
    for (const int limit : {30, 90, 180, 0}) {
        startClock(limit);
        EXPECT_EQ(timeLeft, limit + 1);
    }
    startClock(30);
    holdClock("12:00:05");
    countClock("12:00:05", true);
    EXPECT_EQ(timeLeft, 31);  // the held second is not counted
    countClock("12:00:06", true);
    EXPECT_EQ(timeLeft, 30);
    resetProgram();
}

}  // namespace
}  // namespace noosle
