#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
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
    static void setAbsentLetters() {
        gameState.absentLetters.clear();
        for (int i = 1; i <= letterCount; ++i) {
            if (!containsLetter(gameState.word, letterBoard[i].caption[0])) {
                gameState.absentLetters += letterBoard[i].caption;
            }
        }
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

TEST_F(RulesTest, DisplayShowsBlanksAtOnceAndKeepsCharactersWithoutButtonHidden) {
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
        {"T-SHIRT", "TSHIR", "T_SHIRT", 0},
        {"", "", "", 1},
    };
    for (const Case& c : cases) {
        play(c.word, c.guesses);
        EXPECT_EQ(gameState.display, c.display) << c.word;
        EXPECT_EQ(wordComplete(gameState.display), c.complete) << c.word;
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
    EXPECT_EQ(dialogOpening, 1);
    EXPECT_EQ(gameState.score, 7);
    dialogOpening = 0;
    checkRoundEnd();
    checkRoundEnd();
    EXPECT_EQ(gameState.won, 2);
    EXPECT_EQ(dialogOpening, 0);
    EXPECT_EQ(gameState.score, 7);
    EXPECT_EQ(gameState.lost, 0);

    play("AB", "A");
    gameState.won = 0;
    gameState.stage = 11;
    checkRoundEnd();
    EXPECT_EQ(gameState.lost, 1);
    EXPECT_EQ(dialogOpening, 1);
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

TEST_F(RulesTest, LetterJokerThatDrawsABlankChangesNothing) {
    play("AB CD", "ABCD");  // only the blank is left unrevealed
    useLetterJoker();
    ASSERT_EQ(jokerCandidates.size(), 2u);
    EXPECT_EQ(jokerCandidates[1], " ");
    EXPECT_EQ(gameState.guessed, "ABCD");
    EXPECT_EQ(menuWidgets[letterJokerWidget].inactive, 0);
}

TEST_F(RulesTest, ExclusionJokerRemovesAnAbsentLetterWithoutCost) {
    play("HUND", "X");
    setAbsentLetters();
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
    play("ABCDEFGHIJKLMNOP", "QRSTUVWXYZ");
    setAbsentLetters();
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
