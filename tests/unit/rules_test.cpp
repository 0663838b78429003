/*
 * Plays words through the rules without drawing a screen: guesses, display, scoring, the end of a
 * word and the two jokers. A test sets up a word with play, or with dealAndPlay where the letters
 * absent from it matter, then calls the rule and looks at the state, the letter board and the
 * screen's widgets. The fixture's members are shared by the helpers and the rules, so what one
 * call leaves behind is seen by the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/settings.h"
#include "files/word_file.h"
#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "rules/game.h"
#include "rules/rules.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        buildLetterBoard(board);
        // A joker marks its own widget inactive by index, so these entries must exist before one
        // is used.
        screen.menuWidgets.assign(4, Widget{});  // back, the two jokers, the score label
        seedRandom(11);
    }
    void TearDown() override { resetPlatformFloor(); }

    // Sets the word directly and resets only guesses and gallows. Score, latches, absent letters
    // and the board keep their values, so a test playing a second word must reopen a latch itself.
    // The display is built last because it follows from the word and the guesses.
    void play(const std::string& word, const std::string& guesses) {
        state.word = word;
        state.guessed.clear();
        state.stage = 0;
        for (const char c : guesses) {
            guessLetter(state, std::string(1, c));
        }
        buildDisplay(state);
    }
    // Deals the word through the round's own set-up, which finds the letters absent from it, then guesses.
    void dealAndPlay(const std::string& word, const std::string& guesses) {
        // With a single word in the only group, the round can deal nothing else.
        const WordLists words{{{"Test", word}}, {"Test"}, {GroupChoice::Kind::One, 0}};
        startRound(game, board, words, RoundStart::NewGame, defaultTimeLimit);
        ASSERT_EQ(state.word, word);
        // This clears the guesses but keeps the absent letters just found, which the exclusion
        // joker draws from.
        play(word, guesses);
    }
    int availableCount() {
        int n = 0;
        for (int i = 0; i < letterCount; ++i) {
            n += board[i].available;
        }
        return n;
    }

    Game game;
    // Refers into game, so startRound and the rules called with state alone work on the same data;
    // game has to be declared first.
    GameState& state = game.state;
    LetterBoard board;
    ScreenState screen;
};

TEST_F(RulesTest, GuessesCountMissesOnceAndNeverBeyondTheFullGallows) {
    // H hits, X misses, x repeats, Q misses and h repeats: two misses, with each letter kept in
    // the case it was first guessed in.
    play("HUND", "HXxQh");
    EXPECT_EQ(state.guessed, "HXQ");  // a repeat in any case is ignored
    EXPECT_EQ(state.stage, 2);
    state.stage = 11;
    guessLetter(state, "Z");
    EXPECT_EQ(state.stage, 11);
}

TEST_F(RulesTest, DisplayShowsBlanksAndCharactersWithoutButtonAtOnce) {
    struct Case {
        const char* word;
        const char* guesses;
        const char* display;
        bool complete;
    };
    // A character without a button can never be guessed; were it hidden, the word could not be
    // finished. That is why \"-\" is complete from the start.
    const Case cases[] = {
        {"HUND", "", "____", false},
        {"HUND", "DNUH", "HUND", true},
        {"ROTE BETE", "E", "___E _E_E", false},
        {"T-SHIRT", "TSHIR", "T-SHIRT", true},
        {"E-MAIL", "", "_-____", false},
        {"E-MAIL", "EMAIL", "E-MAIL", true},
        {"GEHT'S 2 CAF\xE9!", "", "____'_ 2 ___\xE9!", false},
        {"GEHT'S 2 CAF\xE9!", "GEHTSCAF", "GEHT'S 2 CAF\xE9!", true},
        {"-", "", "-", true},
        {"", "", "", true},
        // The word's own underscore is no hidden letter: it shows, and the word can still be won.
        {"SNAKE_CASE", "SNAKE", "SNAKE__ASE", false},
        {"SNAKE_CASE", "SNAKEC", "SNAKE_CASE", true},
        {"_", "", "_", true},
    };
    for (const Case& c : cases) {
        play(c.word, c.guesses);
        EXPECT_EQ(state.display, c.display) << c.word;
        // Completeness is judged from the word and the guesses, since an underscore in the display
        // may be either a hidden letter or the word's own.
        EXPECT_EQ(wordComplete(state.word, state.guessed), c.complete) << c.word;
    }
}

TEST_F(RulesTest, RoundScoreCountsDistinctHitsTwiceAndDistinctMissesOnce) {
    // B, A, U and M give 4 * 2 = 8, and X, Y and Z take 3 away.
    play("BAUM", "XBAYUZM");  // four letters, three misses
    EXPECT_EQ(roundScore(state), 5);
    play("AB", "CDEFGHAB");  // two letters after six misses
    EXPECT_EQ(roundScore(state), -2);
    // Two distinct letters count, not four places, and lower case counts as well: 2 * 2 = 4.
    play("ANNA", "an");
    EXPECT_EQ(roundScore(state), 4);
}

TEST_F(RulesTest, ScoreLabelUsesTheSingularOnlyForOneAndMinusOne) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 Punkt"}, {-1, "-1 Punkt"}, {0, "0 Punkte"}, {2, "2 Punkte"}, {-2, "-2 Punkte"}, {11, "11 Punkte"}};
    for (const auto& [score, text] : cases) {
        state.score = score;
        EXPECT_EQ(formatPoints(state), text);
    }
}

TEST_F(RulesTest, RoundEndLatchesOpenTheDialogAndAddThePointsOnce) {
    play("AB", "AB");
    // play leaves the score alone, so the word's two hits bring it from 3 to 3 + 4 = 7.
    state.score = 3;
    checkRoundEnd(state, board, screen);
    EXPECT_EQ(state.won, Latch::Arrived);
    EXPECT_EQ(screen.dialog.opening, 1);
    EXPECT_EQ(state.score, 7);
    // Brings opening back to 0, so that a second opening by the calls below would be noticed.
    finishOpeningDialog(screen.dialog);
    checkRoundEnd(state, board, screen);
    checkRoundEnd(state, board, screen);
    EXPECT_EQ(state.won, Latch::Held);
    EXPECT_EQ(screen.dialog.opening, 0);
    EXPECT_EQ(state.score, 7);
    EXPECT_EQ(state.lost, Latch::Open);

    play("AB", "A");
    // The word before left this latch held, and play does not touch it.
    state.won = Latch::Open;
    state.stage = 11;
    checkRoundEnd(state, board, screen);
    EXPECT_EQ(state.lost, Latch::Arrived);
    EXPECT_EQ(screen.dialog.opening, 1);
    EXPECT_EQ(state.score, 7);  // a lost word neither brings nor costs
    checkRoundEnd(state, board, screen);
    EXPECT_EQ(state.lost, Latch::Held);
}

TEST_F(RulesTest, LetterJokerRevealsEveryPlaceOfTheDrawnLetterAsAHit) {
    play("ABAB", "");
    EXPECT_EQ(letterJokerCandidates(state), "ABAB");  // each place of a letter is one candidate
    useLetterJoker(state, board, screen);
    ASSERT_EQ(state.guessed.size(), 1u);
    // The joker records its letter in lower case, so drawn - 'a' is the index of its button.
    const char drawn = state.guessed[0];
    EXPECT_TRUE(drawn == 'a' || drawn == 'b');
    EXPECT_EQ(board[drawn - 'a'].available, 0);
    EXPECT_EQ(screen.menuWidgets[letterJokerWidget].inactive, 1);
    buildDisplay(state);
    EXPECT_EQ(state.display, drawn == 'a' ? "A_A_" : "_B_B");
    EXPECT_EQ(state.stage, 0);
    EXPECT_EQ(roundScore(state), 2);
}

// Blanks, hyphens, digits and letters beyond A to Z have no button: a draw of one would reveal nothing.
TEST_F(RulesTest, LetterJokerDrawsOnlyLettersThatHaveAButton) {
    // Only D is left to draw. One seed could hit it by luck among the blanks, the hyphen and the
    // digit; forty make a wrong candidate likely to show. Board and widget are renewed each turn
    // because the joker uses them up.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        buildLetterBoard(board);
        screen.menuWidgets[letterJokerWidget].inactive = 0;
        play("A B-C 4 D\xC9", "ABC");
        seedRandom(seed);
        useLetterJoker(state, board, screen);
        EXPECT_EQ(state.guessed, "ABCd");
        EXPECT_EQ(board[3].available, 0);
        EXPECT_EQ(screen.menuWidgets[letterJokerWidget].inactive, 1);
    }
}

TEST_F(RulesTest, LetterJokerWithOnlyCharactersWithoutButtonLeftDoesNothingAndStaysAvailable) {
    play("AB CD-7\xC9", "ABCD");
    // Seeds, then takes the first number. After seeding alike again, the same number must still
    // come next if the joker drew nothing.
    const int drawsBefore = (seedRandom(4), random15());
    seedRandom(4);
    useLetterJoker(state, board, screen);
    EXPECT_EQ(state.guessed, "ABCD");
    EXPECT_EQ(screen.menuWidgets[letterJokerWidget].inactive, 0);
    EXPECT_EQ(availableCount(), letterCount);
    EXPECT_EQ(random15(), drawsBefore);  // no draw was taken
}

TEST_F(RulesTest, ExclusionJokerRemovesAnAbsentLetterWithoutCost) {
    dealAndPlay("HUND", "X");
    // 26 letters less the four of HUND; the guessed X then leaves 21 candidates.
    ASSERT_EQ(state.absentLetters.size(), 22u);
    const int before = availableCount();
    EXPECT_EQ(exclusionJokerCandidates(state), "abcefgijklmopqrstvwyz");  // the absent letters but the guessed X
    useExclusionJoker(state, board, screen);
    EXPECT_EQ(availableCount(), before - 1);
    // Guesses made by play change only the state and not the board, so the button of X, index 23,
    // is still available.
    EXPECT_EQ(board[23].available, 1);  // X was guessed already, so it is no candidate
    EXPECT_EQ(screen.menuWidgets[exclusionJokerWidget].inactive, 1);
    EXPECT_EQ(state.guessed, "X");
    EXPECT_EQ(state.stage, 1);
    for (int i = 0; i < letterCount; ++i) {
        if (board[i].available == 0) {
            EXPECT_FALSE(containsLetter("HUNDX", board[i].caption[0]));
        }
    }
}

TEST_F(RulesTest, ExclusionJokerWithoutCandidateDoesNothingAndStaysAvailable) {
    // Every letter absent from the word has been guessed already.
    dealAndPlay("ABCDEFGHIJKLMNOP", "QRSTUVWXYZ");
    const int drawsBefore = (seedRandom(4), random15());
    seedRandom(4);
    // The word's 16 letters and the 10 guessed ones make up the whole alphabet.
    EXPECT_EQ(exclusionJokerCandidates(state), "");
    useExclusionJoker(state, board, screen);
    EXPECT_EQ(screen.menuWidgets[exclusionJokerWidget].inactive, 0);
    EXPECT_EQ(availableCount(), letterCount);
    EXPECT_EQ(random15(), drawsBefore);  // no draw was taken
}

}  // namespace
}  // namespace noosle
