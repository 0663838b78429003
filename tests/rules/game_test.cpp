// The game as one value: whole games of every mode played by their moves alone, with a seed of their own.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/game_modes.h"
#include "base/word_lists.h"
#include "rules/game.h"
#include "rules/moves.h"

namespace noosle {
namespace {

constexpr int justForFun = 1;
constexpr int deathMatch = 2;
constexpr int timed30 = 3;
constexpr int timed90 = 4;
constexpr int timed180 = 5;

WordLists oneGroup(std::initializer_list<const char*> terms) {
    WordLists lists;
    lists.groups = {"Test"};
    for (const char* term : terms) {
        lists.words.push_back({"Test", term});
    }
    lists.group = {GroupChoice::Kind::One, 0};
    return lists;
}

Game newGame(const WordLists& words, int mode, int timeLimit = 0, unsigned seed = 11) {
    Game game;
    game.random = RandomSequence(seed);
    EXPECT_EQ(apply(game, NewGame{&words, mode, timeLimit}), Outcome::Dealt);
    return game;
}

// Guesses the letters in turn and says what each came to, "F" found, "M" missed, "R" refused.
std::string guess(Game& game, std::string_view letters) {
    std::string said;
    for (const char letter : letters) {
        const Outcome o = apply(game, GuessLetter{letter});
        said += o == Outcome::Found ? 'F' : o == Outcome::Missed ? 'M' : o == Outcome::Refused ? 'R' : '?';
    }
    return said;
}

// Guesses every letter the word still hides, as a player who knows it would.
void solve(Game& game) {
    for (const char c : std::string(game.word)) {
        apply(game, GuessLetter{c});
    }
}

// Misses until the gallows is full, with letters the word lacks.
void hang(Game& game) {
    for (const char c : absentLetters(game.word)) {
        if (game.stage >= fullGallows) {
            break;
        }
        apply(game, GuessLetter{c});
    }
}

TimeOfDay secondOfNoon(int s) { return {12, s / 60, s % 60}; }

TEST(GameLetters, AGuessIsFoundMissedOrRefusedAndTheGallowsStopsFull) {
    const WordLists words = oneGroup({"HUND"});
    Game game = newGame(words, justForFun);
    EXPECT_EQ(guess(game, "HXxQh-"), "FMRMRR");  // a repeat in either case and a sign without button are refused
    EXPECT_EQ(game.guessed, "HXQ");
    EXPECT_EQ(game.stage, 2);
    EXPECT_EQ(game.display, "H___");
    EXPECT_FALSE(letterOpen(game, 'h'));
    EXPECT_TRUE(letterOpen(game, 'U'));
    EXPECT_EQ(guess(game, "ABCEFGIJKLMOP"), "MMMMMMMMMMMMM");
    EXPECT_EQ(game.stage, fullGallows);
    EXPECT_EQ(apply(game, SettleWord{}), Outcome::Lost);
    EXPECT_EQ(guess(game, "U"), "R");  // the word is over
}

TEST(GameLetters, TheShownWordHidesOnlyLettersWithAButton) {
    const struct {
        const char* word;
        const char* guesses;
        const char* display;
        bool complete;
    } cases[] = {
        {"HUND", "", "____", false},
        {"HUND", "DNUH", "HUND", true},
        {"ROTE BETE", "E", "___E _E_E", false},
        {"T-SHIRT", "TSHIR", "T-SHIRT", true},
        {"GEHT'S 2 CAF\xC9!", "", "____'_ 2 ___\xC9!", false},
        {"GEHT'S 2 CAF\xC9!", "GEHTSCAF", "GEHT'S 2 CAF\xC9!", true},
        // The word's own underscore is no hidden letter: it shows, and the word can still be won.
        {"SNAKE_CASE", "SNAKE", "SNAKE__ASE", false},
        {"SNAKE_CASE", "SNAKEC", "SNAKE_CASE", true},
    };
    for (const auto& c : cases) {
        const WordLists words = oneGroup({c.word});
        Game game = newGame(words, justForFun);
        guess(game, c.guesses);
        EXPECT_EQ(game.display, c.display) << c.word;
        EXPECT_EQ(wordComplete(game.word, game.guessed), c.complete) << c.word;
    }
}

TEST(GameLetters, AbsentLettersAreTheBoardsLettersTheWordLacksInBoardOrder) {
    const struct {
        std::string_view word;
        std::string_view absent;
    } cases[] = {
        {"AB", "CDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"ab", "CDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"Quiz", "ABCDEFGHJKLMNOPRSTVWXY"},
        {"Stra\xDF" "e-3", "BCDFGHIJKLMNOPQUVWXYZ"},  // ß, hyphen and digit have no letter of the board
        {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", ""},
        {"", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(absentLetters(c.word), c.absent) << c.word;
    }
}

// Two points for each distinct letter found, one off for each distinct miss, counted once as the word ends.
TEST(GameEnd, ASolvedWordAddsItsPointsOnceAndALostOneNone) {
    const struct {
        const char* word;
        const char* guesses;
        int points;
    } cases[] = {{"BAUM", "XBAYUZM", 5}, {"AB", "CDEFGHAB", -2}, {"ANNA", "an", 4}};
    for (const auto& c : cases) {
        const WordLists words = oneGroup({c.word});
        Game game = newGame(words, deathMatch);
        guess(game, c.guesses);
        EXPECT_EQ(wordScore(game), c.points) << c.word;
        EXPECT_EQ(apply(game, SettleWord{}), Outcome::Solved) << c.word;
        EXPECT_EQ(game.won, Latch::Arrived);
        EXPECT_EQ(apply(game, SettleWord{}), Outcome::Unchanged);
        EXPECT_EQ(game.won, Latch::Held);
        EXPECT_EQ(game.score, c.points) << c.word;
    }
    const WordLists words = oneGroup({"AB"});
    Game game = newGame(words, deathMatch);
    guess(game, "A");
    hang(game);
    EXPECT_EQ(apply(game, SettleWord{}), Outcome::Lost);
    EXPECT_EQ(game.lost, Latch::Arrived);
    EXPECT_EQ(game.score, 0);  // a lost word neither brings nor costs
}

TEST(GameJokers, TheLetterJokerRevealsEveryPlaceOfALetterWithAButtonOnceAGame) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const WordLists words = oneGroup({"A B-C 4 D\xC9"});
        Game game = newGame(words, justForFun, 0, seed);
        guess(game, "ABC");
        EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Found);
        EXPECT_EQ(game.guessed, "ABCd");  // never the blank, hyphen, digit or É
        EXPECT_TRUE(game.letterJokerSpent);
        EXPECT_EQ(game.stage, 0);
        EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Refused);
    }
    const WordLists words = oneGroup({"ABAB"});
    Game game = newGame(words, justForFun);
    EXPECT_EQ(letterJokerCandidates(game), "ABAB");  // each place of a letter is one candidate
    apply(game, UseLetterJoker{});
    EXPECT_TRUE(game.display == "A_A_" || game.display == "_B_B") << game.display;
    EXPECT_EQ(wordScore(game), 2);
}

// A joker with nothing to draw answers, draws nothing from the sequence and stays.
TEST(GameJokers, AJokerWithNothingToDrawIsRefusedAndStays) {
    const WordLists revealed = oneGroup({"AB CD-7\xC9"});
    Game game = newGame(revealed, justForFun);
    guess(game, "ABCD");
    RandomSequence before = game.random;
    EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Refused);
    EXPECT_FALSE(game.letterJokerSpent);
    EXPECT_EQ(game.random, before);

    const WordLists everyAbsentGuessed = oneGroup({"ABCDEFGHIJKLMNOP"});
    game = newGame(everyAbsentGuessed, justForFun);
    guess(game, "QRSTUVWXYZ");
    before = game.random;
    EXPECT_EQ(exclusionJokerCandidates(game), "");
    EXPECT_EQ(apply(game, UseExclusionJoker{}), Outcome::Refused);
    EXPECT_FALSE(game.exclusionJokerSpent);
    EXPECT_EQ(game.random, before);
}

TEST(GameJokers, TheExclusionJokerTakesAnAbsentLetterOffTheBoardWithoutCost) {
    const WordLists words = oneGroup({"HUND"});
    Game game = newGame(words, justForFun);
    guess(game, "X");
    EXPECT_EQ(exclusionJokerCandidates(game), "abcefgijklmopqrstvwyz");  // the absent letters but the guessed X
    EXPECT_EQ(apply(game, UseExclusionJoker{}), Outcome::Excluded);
    ASSERT_EQ(game.excluded.size(), 1u);
    EXPECT_FALSE(letterOpen(game, game.excluded[0]));
    EXPECT_FALSE(containsLetter("HUNDX", game.excluded[0]));
    EXPECT_EQ(game.guessed, "X");
    EXPECT_EQ(game.stage, 1);
    EXPECT_EQ(guess(game, game.excluded), "R");
    EXPECT_EQ(apply(game, UseExclusionJoker{}), Outcome::Refused);
}

// Any latch set, or the time up, ends the word for the board and the menu.
TEST(GameEnd, TheWordIsOverWhileALatchIsSetOrTheTimeIsUp) {
    const WordLists words = oneGroup({"AB"});
    Game game = newGame(words, timed30, 30);
    EXPECT_FALSE(roundOver(game));
    guess(game, "AB");
    EXPECT_FALSE(roundOver(game));  // the end comes with the frame's end test
    apply(game, SettleWord{});
    EXPECT_TRUE(roundOver(game));
    EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Refused);
    apply(game, NextWord{&words, {}});
    EXPECT_FALSE(roundOver(game));
}

// Whole games of each mode: a solved word with a miss and a joker, the next word, a lost word, and the end
// the mode gives it: the next word against the clock, the game over without a table for fun, or with one.
TEST(WholeGames, EveryModePlaysItsWordsAndEndsAsItsRulesSay) {
    const struct {
        int mode;
        int timeLimit;
        int stageOnTheNextWord;  // after a solved word with one miss
        Ending afterLoss;
    } cases[] = {
        {justForFun, 0, 1, {WordEnd::Lost, AfterWord::GameOver}},
        {deathMatch, 0, 1, {WordEnd::Lost, AfterWord::GameOverForTable}},
        {timed30, 30, 0, {WordEnd::Lost, AfterWord::NextWord}},
        {timed90, 90, 0, {WordEnd::Lost, AfterWord::NextWord}},
        {timed180, 180, 0, {WordEnd::Lost, AfterWord::NextWord}},
    };
    const WordLists words = oneGroup({"HUND", "KATZE", "MAUS", "ESEL"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Game game = newGame(words, c.mode, c.timeLimit);
        game.playerName = "Ada";
        EXPECT_EQ(game.clock.secondsLeft, c.timeLimit + 1);
        const std::string first = game.word;
        EXPECT_EQ(guess(game, "Q"), "M");
        EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Found);
        solve(game);
        EXPECT_EQ(apply(game, SettleWord{}), Outcome::Solved);
        const int points = wordScore(game);
        EXPECT_EQ(game.score, points);
        EXPECT_EQ(ending(game).end, WordEnd::Solved);
        EXPECT_EQ(ending(game).after, AfterWord::NextWord);

        EXPECT_EQ(apply(game, NextWord{&words, secondOfNoon(0)}), Outcome::Dealt);
        EXPECT_NE(game.word, first);  // never the same term twice in a row
        EXPECT_EQ(game.stage, c.stageOnTheNextWord);
        EXPECT_EQ(game.score, points);
        EXPECT_EQ(game.playerName, "Ada");
        EXPECT_TRUE(game.letterJokerSpent);  // once a game
        EXPECT_EQ(apply(game, UseLetterJoker{}), Outcome::Refused);
        EXPECT_EQ(game.guessed, "");
        EXPECT_EQ(ending(game).end, WordEnd::None);

        hang(game);
        EXPECT_EQ(apply(game, SettleWord{}), Outcome::Lost);
        EXPECT_EQ(ending(game).end, c.afterLoss.end);
        EXPECT_EQ(ending(game).after, c.afterLoss.after);
        EXPECT_EQ(game.score, points);

        EXPECT_EQ(apply(game, NewGame{&words, c.mode, c.timeLimit}), Outcome::Dealt);
        EXPECT_EQ(game.score, 0);
        EXPECT_EQ(game.stage, 0);
        EXPECT_EQ(game.playerName, "");
        EXPECT_FALSE(game.letterJokerSpent);
        EXPECT_FALSE(game.exclusionJokerSpent);
    }
}

// Against the clock: a word lost goes on with the next, whose count waits for the wall clock's next second;
// when the time runs out the game is over for the table and the gallows runs full, a picture a step.
TEST(WholeGames, ATimedGameEndsWhenItsTimeRunsOut) {
    const WordLists words = oneGroup({"HUND", "KATZE"});
    Game game = newGame(words, timed30, 30);
    int second = 0;
    auto tick = [&] { return apply(game, ClockTick{secondOfNoon(second++), true, 0}); };
    EXPECT_EQ(tick(), Outcome::Counted);
    EXPECT_EQ(game.clock.secondsLeft, 30);
    hang(game);
    apply(game, SettleWord{});
    EXPECT_EQ(apply(game, ClockTick{secondOfNoon(second++), !roundOver(game), 0}), Outcome::Unchanged);
    apply(game, NextWord{&words, secondOfNoon(second)});
    EXPECT_EQ(game.stage, 0);
    EXPECT_EQ(apply(game, ClockTick{secondOfNoon(second), true, 0}), Outcome::Unchanged);  // the held second
    ++second;
    guess(game, "E");
    int counted = 0;
    while (tick() == Outcome::Counted) {
        ++counted;
    }
    EXPECT_EQ(counted, 29);
    EXPECT_TRUE(game.timeUp);
    EXPECT_EQ(game.clock.secondsLeft, 0);
    EXPECT_EQ(ending(game).end, WordEnd::TimeUp);
    EXPECT_EQ(ending(game).after, AfterWord::GameOverForTable);
    EXPECT_EQ(guess(game, "H"), "R");
    const int stage = game.stage;
    int steps = 0;
    while (apply(game, RunOutGallows{}) != Outcome::Unchanged) {
        ++steps;
    }
    EXPECT_EQ(game.stage, fullGallows);
    EXPECT_EQ(steps, fullGallows - stage);
    EXPECT_EQ(game.lost, Latch::Open);  // the frame's end test latches the full gallows, not the run
}

// The last letter and the last second in one frame: the word counts as solved.
TEST(WholeGames, AWordSolvedInTheLastSecondWinsOverTheTime) {
    const WordLists words = oneGroup({"AB"});
    Game game = newGame(words, timed30, 30);
    game.clock.secondsLeft = 1;
    guess(game, "AB");
    EXPECT_EQ(apply(game, ClockTick{secondOfNoon(1), true, 0}), Outcome::TimeUp);
    EXPECT_EQ(apply(game, SettleWord{}), Outcome::Solved);
    EXPECT_EQ(ending(game).end, WordEnd::Solved);
    EXPECT_EQ(apply(game, RunOutGallows{}), Outcome::Unchanged);
}

// The untimed modes never count, whatever the clock.
TEST(WholeGames, AnUntimedGameHasNoClock) {
    const WordLists words = oneGroup({"AB"});
    for (const int mode : {justForFun, deathMatch}) {
        Game game = newGame(words, mode, 30);
        EXPECT_EQ(apply(game, ClockTick{secondOfNoon(1), true, 0}), Outcome::Unchanged);
        EXPECT_EQ(apply(game, ClockTick{secondOfNoon(2), true, 0}), Outcome::Unchanged);
        EXPECT_FALSE(game.timeUp);
    }
}

// A fixed seed deals and draws the same game every time; the sequence runs on from game to game.
TEST(WholeGames, ASeedDealsTheSameGamesAndTheSequenceCarriesOn) {
    const WordLists words = oneGroup({"HUND", "KATZE", "MAUS", "ESEL", "IGEL", "LUCHS"});
    auto play = [&](Game& game) {
        std::string dealt;
        apply(game, NewGame{&words, deathMatch, 0});
        for (int i = 0; i < 4; ++i) {
            apply(game, UseExclusionJoker{});
            dealt += game.word + game.excluded + " ";
            solve(game);
            apply(game, SettleWord{});
            apply(game, NextWord{&words, {}});
        }
        return dealt;
    };
    Game a;
    a.random = RandomSequence(99);
    Game b;
    b.random = RandomSequence(99);
    const std::string firstGame = play(a);
    EXPECT_EQ(play(b), firstGame);
    EXPECT_NE(play(a), firstGame);  // the second game draws on, not from the seed again
}

// A new game without a group to deal from, or of a mode the table lacks, still stands.
TEST(WholeGames, NothingToDealOrNoSuchModeStillGivesAGame) {
    const WordLists none;
    Game game = newGame(none, 9, 30);
    EXPECT_EQ(game.word, "");
    EXPECT_EQ(game.mode.number, gameModes.front().number);
    EXPECT_EQ(apply(game, NextWord{&none, {}}), Outcome::Dealt);
    EXPECT_EQ(game.word, "");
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

TEST(FormatTime, MinutesAndSecondsWithTwoDigitsEach) {
    const std::pair<int, const char*> cases[] = {{181, "03:01"}, {90, "01:30"}, {0, "00:00"}, {59, "00:59"},
                                                 {60, "01:00"}, {31, "00:31"}, {5999, "99:59"}};
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(formatTime(seconds), text);
    }
}

}  // namespace
}  // namespace noosle
