#include <gtest/gtest.h>

#include <string>

#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/round_setup.h"

namespace noosle {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A word in the middle of a game: points, a name, half a gallows, some guesses, a latch set.
GameState midGame() {
    GameState game;
    game.playerName = "Ada";
    game.score = 12;
    game.won = Latch::Held;
    game.lost = Latch::Arrived;
    game.timeUp = true;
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
        EXPECT_EQ(next.won, Latch::Open) << c.what;
        EXPECT_EQ(next.lost, Latch::Open) << c.what;
        EXPECT_FALSE(next.timeUp) << c.what;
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
        lostWord.won = Latch::Open;
        lostWord.timeUp = false;
        const GameState next = nextWordStarted(lostWord, "Esel", alphabet, c.mode);
        EXPECT_EQ(next.stage, c.stage) << "mode " << c.mode;
        EXPECT_EQ(next.word, "Esel") << "mode " << c.mode;
        EXPECT_EQ(next.lost, Latch::Open) << "mode " << c.mode;
        EXPECT_EQ(next.guessed, "") << "mode " << c.mode;
        EXPECT_EQ(next.score, 12) << "mode " << c.mode;
        EXPECT_EQ(next.playerName, "Ada") << "mode " << c.mode;
    }
}

TEST(TimeUpFrame, TheGallowsRunsOnOnePictureAFrameToTheLast) {
    const struct {
        bool timeUp;
        int stage;
        int next;
    } cases[] = {{true, 0, 1}, {true, 5, 6}, {true, 10, 11}, {true, 11, 11}, {false, 5, 5}, {false, 11, 11}};
    for (const auto& c : cases) {
        GameState game = midGame();
        game.timeUp = c.timeUp;
        game.stage = c.stage;
        const GameState next = timeUpFrame(game);
        EXPECT_EQ(next.stage, c.next) << c.timeUp << "/" << c.stage;
        EXPECT_EQ(next.lost, game.lost);  // the round's end latches the complete gallows, not this step
    }
}

// Any latch set, or the time up, ends the word for the board and the menu; a fresh word is running.
TEST(RoundOver, AnyEndOfTheWordCountsAndOnlyAFreshWordRuns) {
    EXPECT_FALSE(roundOver(GameState{}));
    for (const Latch latch : {Latch::Arrived, Latch::Held}) {
        GameState won;
        won.won = latch;
        GameState lost;
        lost.lost = latch;
        EXPECT_TRUE(roundOver(won));
        EXPECT_TRUE(roundOver(lost));
    }
    GameState timeUp;
    timeUp.timeUp = true;
    EXPECT_TRUE(roundOver(timeUp));
    EXPECT_FALSE(roundOver(wordStarted(midGame(), "Esel", alphabet)));
}

TEST(GameClock, AGameStartsASecondOverItsLimitAndAHeldClockWaitsForTheNextSecond) {
    GameClock clock;
    for (const int limit : {30, 90, 180, 0}) {
        startClock(clock, limit);
        EXPECT_EQ(clock.secondsLeft, limit + 1);
    }
    startClock(clock, 30);
    holdClock(clock, {12, 0, 5});
    EXPECT_FALSE(countClock(clock, {12, 0, 5}, true, 0));
    EXPECT_EQ(clock.secondsLeft, 31);  // the held second is not counted
    countClock(clock, {12, 0, 6}, true, 0);
    EXPECT_EQ(clock.secondsLeft, 30);
    countClock(clock, {12, 0, 7}, false, 0);
    EXPECT_EQ(clock.secondsLeft, 30);  // not counting: the second passes uncounted
}

}  // namespace
}  // namespace noosle
