#include <gtest/gtest.h>

#include <string>

#include "files/word_file.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        buildLetterBoard();
        menuWidgets.assign(5, Widget{});  // 1 back, 2 and 3 the jokers, 4 the score label
        seedRandom(11);
    }
    void TearDown() override { resetProgram(); }

    static void play(const std::string& word, const std::string& guesses) {
        gameState.word = word;
        gameState.guessed.clear();
        gameState.stage = 0;
        for (const char c : guesses) {
            guessLetter(std::string(1, c));
        }
        buildDisplay();
    }
    // Deals the word through the round's own set-up, which finds the letters absent from it, then guesses.
    static void dealAndPlay(const std::string& word, const std::string& guesses) {
        wordList = {{}, {"Test", word}};
        groupList = {"- nicht gefunden -", "Test"};
        groupIndex = 1;
        startRound(1);
        ASSERT_EQ(gameState.word, word);
        play(word, guesses);
    }
    static int availableCount() {
        int n = 0;
        for (int i = 1; i <= letterCount; ++i) {
            n += letterBoard[i].available;
        }
        return n;
    }
};

TEST_F(RulesTest, GuessesCountMissesOnceAndNeverBeyondTheFullGallows) {
    play("HUND", "HXxQh");
    EXPECT_EQ(gameState.guessed, "HXQ");  // a repeat in any case is ignored
    EXPECT_EQ(gameState.stage, 2);
    gameState.stage = 11;
    guessLetter("Z");
    EXPECT_EQ(gameState.stage, 11);
}

TEST_F(RulesTest, DisplayShowsBlanksAndCharactersWithoutButtonAtOnce) {
    struct Case {
        const char* word;
        const char* guesses;
        const char* display;
        int complete;
    };
    const Case cases[] = {
        {"HUND", "", "____", 0},
        {"HUND", "DNUH", "HUND", 1},
        {"ROTE BETE", "E", "___E _E_E", 0},
        {"T-SHIRT", "TSHIR", "T-SHIRT", 1},
        {"E-MAIL", "", "_-____", 0},
        {"E-MAIL", "EMAIL", "E-MAIL", 1},
        {"GEHT'S 2 CAF\xE9!", "", "____'_ 2 ___\xE9!", 0},
        {"GEHT'S 2 CAF\xE9!", "GEHTSCAF", "GEHT'S 2 CAF\xE9!", 1},
        {"-", "", "-", 1},
        {"", "", "", 1},
        // The word's own underscore is no hidden letter: it shows, and the word can still be won.
        {"SNAKE_CASE", "SNAKE", "SNAKE__ASE", 0},
        {"SNAKE_CASE", "SNAKEC", "SNAKE_CASE", 1},
        {"_", "", "_", 1},
    };
    for (const Case& c : cases) {
        play(c.word, c.guesses);
        EXPECT_EQ(gameState.display, c.display) << c.word;
        EXPECT_EQ(wordComplete(gameState.word, gameState.guessed), c.complete) << c.word;
    }
}

TEST_F(RulesTest, RoundScoreCountsDistinctHitsTwiceAndDistinctMissesOnce) {
    play("BAUM", "XBAYUZM");  // four letters, three misses
    EXPECT_EQ(roundScore(), 5);
    play("AB", "CDEFGHAB");  // two letters after six misses
    EXPECT_EQ(roundScore(), -2);
    play("ANNA", "an");
    EXPECT_EQ(roundScore(), 4);
}

TEST_F(RulesTest, ScoreLabelUsesTheSingularOnlyForOneAndMinusOne) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 Punkt"}, {-1, "-1 Punkt"}, {0, "0 Punkte"}, {2, "2 Punkte"}, {-2, "-2 Punkte"}, {11, "11 Punkte"}};
    for (const auto& [score, text] : cases) {
        gameState.score = score;
        EXPECT_EQ(formatPoints(), text);
    }
}

TEST_F(RulesTest, RoundEndLatchesOpenTheDialogAndAddThePointsOnce) {
    play("AB", "AB");
    gameState.score = 3;
    checkRoundEnd();
    EXPECT_EQ(gameState.won, 1);
    EXPECT_EQ(dialogState.opening, 1);
    EXPECT_EQ(gameState.score, 7);
    finishOpeningDialog();
    checkRoundEnd();
    checkRoundEnd();
    EXPECT_EQ(gameState.won, 2);
    EXPECT_EQ(dialogState.opening, 0);
    EXPECT_EQ(gameState.score, 7);
    EXPECT_EQ(gameState.lost, 0);

    play("AB", "A");
    gameState.won = 0;
    gameState.stage = 11;
    checkRoundEnd();
    EXPECT_EQ(gameState.lost, 1);
    EXPECT_EQ(dialogState.opening, 1);
    EXPECT_EQ(gameState.score, 7);  // a lost word neither brings nor costs
    checkRoundEnd();
    EXPECT_EQ(gameState.lost, 2);
}

TEST_F(RulesTest, LetterJokerRevealsEveryPlaceOfTheDrawnLetterAsAHit) {
    play("ABAB", "");
    useLetterJoker();
    EXPECT_EQ(jokerCandidates.size(), 5u);
    ASSERT_EQ(gameState.guessed.size(), 1u);
    const char drawn = gameState.guessed[0];
    EXPECT_TRUE(drawn == 'a' || drawn == 'b');
    EXPECT_EQ(letterBoard[drawn - 'a' + 1].available, 0);
    EXPECT_EQ(menuWidgets[letterJokerWidget].inactive, 1);
    buildDisplay();
    EXPECT_EQ(gameState.display, drawn == 'a' ? "A_A_" : "_B_B");
    EXPECT_EQ(gameState.stage, 0);
    EXPECT_EQ(roundScore(), 2);
}

// Blanks, hyphens, digits and letters beyond A to Z have no button: a draw of one would reveal nothing.
TEST_F(RulesTest, LetterJokerDrawsOnlyLettersThatHaveAButton) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        buildLetterBoard();
        menuWidgets[letterJokerWidget].inactive = 0;
        play("A B-C 4 D\xC9", "ABC");
        seedRandom(seed);
        useLetterJoker();
        EXPECT_EQ(gameState.guessed, "ABCd");
        EXPECT_EQ(letterBoard[4].available, 0);
        EXPECT_EQ(menuWidgets[letterJokerWidget].inactive, 1);
    }
}

TEST_F(RulesTest, LetterJokerWithOnlyCharactersWithoutButtonLeftDoesNothingAndStaysAvailable) {
    play("AB CD-7\xC9", "ABCD");
    const int drawsBefore = (seedRandom(4), random15());
    seedRandom(4);
    useLetterJoker();
    EXPECT_EQ(gameState.guessed, "ABCD");
    EXPECT_EQ(menuWidgets[letterJokerWidget].inactive, 0);
    EXPECT_EQ(availableCount(), letterCount);
    EXPECT_EQ(random15(), drawsBefore);  // no draw was taken
}

TEST_F(RulesTest, ExclusionJokerRemovesAnAbsentLetterWithoutCost) {
    dealAndPlay("HUND", "X");
    ASSERT_EQ(gameState.absentLetters.size(), 22u);
    const int before = availableCount();
    useExclusionJoker();
    EXPECT_EQ(jokerCandidates.size(), 22u);  // 21 absent letters not yet guessed, plus the unused entry 0
    EXPECT_EQ(availableCount(), before - 1);
    EXPECT_EQ(letterBoard[24].available, 1);  // X was guessed already, so it is no candidate
    EXPECT_EQ(menuWidgets[exclusionJokerWidget].inactive, 1);
    EXPECT_EQ(gameState.guessed, "X");
    EXPECT_EQ(gameState.stage, 1);
    for (int i = 1; i <= letterCount; ++i) {
        if (letterBoard[i].available == 0) {
            EXPECT_FALSE(containsLetter("HUNDX", letterBoard[i].caption[0]));
        }
    }
}

TEST_F(RulesTest, ExclusionJokerWithoutCandidateDoesNothingAndStaysAvailable) {
    // Every letter absent from the word has been guessed already.
    dealAndPlay("ABCDEFGHIJKLMNOP", "QRSTUVWXYZ");
    const int drawsBefore = (seedRandom(4), random15());
    seedRandom(4);
    useExclusionJoker();
    EXPECT_EQ(jokerCandidates.size(), 1u);
    EXPECT_EQ(menuWidgets[exclusionJokerWidget].inactive, 0);
    EXPECT_EQ(availableCount(), letterCount);
    EXPECT_EQ(random15(), drawsBefore);  // no draw was taken
}

}  // namespace
}  // namespace noosle
