#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "draw/text.h"
#include "files/word_file.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/word_deck.h"
#include "shell/main_loop.h"

namespace noosle {
namespace {

class WordDeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        groupList = {"- nicht gefunden -", "Tiere", "Obst", "Leer"};
        wordList = {{}, {"Tiere", "HUND"}, {"Obst", "APFEL"}, {"tiere", "KATZE"}, {"Tiere", "MAUS"},
                    {"Obst", "BIRNE"}, {"Tiere", "ESEL"}, {"Obst", "HUND"}};
        seedRandom(7);
    }
    void TearDown() override { resetProgram(); }

    static std::vector<std::string> deck() { return {wordDeck.begin() + 1, wordDeck.end()}; }
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(WordDeckTest, OneGroupCollectsItsWordsIgnoringTheCaseOfTheGroupName) {
    groupIndex = 1;
    shuffleWords();
    EXPECT_EQ(sorted(deck()), (std::vector<std::string>{"ESEL", "HUND", "KATZE", "MAUS"}));
    EXPECT_TRUE(wordDeck[0].empty());
}

TEST_F(WordDeckTest, ShuffleSwapsAThenBForAHundredDraws) {
    groupIndex = 2;
    seedRandom(99);
    shuffleWords();
    std::vector<std::string> expected{"APFEL", "BIRNE", "HUND"};
    seedRandom(99);
    for (int k = 0; k < 100; ++k) {
        const int a = randomChoice(3);
        const int b = randomChoice(3);
        std::swap(expected[a - 1], expected[b - 1]);
    }
    const int afterReference = random15();
    EXPECT_EQ(deck(), expected);
    // Exactly 200 draws were taken.
    seedRandom(99);
    shuffleWords();
    EXPECT_EQ(random15(), afterReference);
}

TEST_F(WordDeckTest, AllGroupsKeepsEveryEntryIncludingRepeats) {
    groupIndex = groupCount() + 1;
    shuffleWords();
    EXPECT_EQ(deck().size(), 7u);
    EXPECT_EQ(std::count(wordDeck.begin(), wordDeck.end(), "HUND"), 2);
}

TEST_F(WordDeckTest, RandomGroupIsDrawnFirstAndAnewOnEveryShuffle) {
    groupList = {"- nicht gefunden -", "Tiere", "Obst"};
    groupIndex = groupCount() + 2;
    seedRandom(5);
    const int drawn = randomChoice(2);
    seedRandom(5);
    shuffleWords();
    const std::set<std::string> animals{"HUND", "KATZE", "MAUS", "ESEL"};
    const bool isAnimals = animals.count(wordDeck[1]) == 1;
    EXPECT_EQ(isAnimals, drawn == 1);

    std::set<std::size_t> sizes;
    for (int i = 0; i < 40; ++i) {
        shuffleWords();
        sizes.insert(wordDeck.size() - 1);
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4}));  // both groups came up
}

TEST_F(WordDeckTest, EmptyCollectionLeavesTheDeckEmptyAndDrawsNothing) {
    wordList.resize(1);
    groupIndex = 1;
    const int before = (seedRandom(3), random15());
    seedRandom(3);
    shuffleWords();
    EXPECT_EQ(wordDeck.size(), 1u);
    EXPECT_EQ(random15(), before);
    gameState.word.clear();
    EXPECT_EQ(nextWord(), "");
}

TEST_F(WordDeckTest, NextWordWalksTheDeckAndReshufflesAfterTheLast) {
    groupIndex = 1;
    shuffleWords();
    const std::vector<std::string> first = deck();
    gameState.word = "   ";
    EXPECT_EQ(nextWord(), first[0]);
    gameState.word = first[1];
    EXPECT_EQ(nextWord(), first[2]);
    gameState.word = lowerAscii(first[0]);  // any case matches
    EXPECT_EQ(nextWord(), first[1]);
    gameState.word = first[3];
    const std::string afterLast = nextWord();
    EXPECT_EQ(afterLast, wordDeck[1]);
    EXPECT_EQ(sorted(deck()), sorted(first));
    gameState.word = "ZEBRA";
    EXPECT_EQ(nextWord(), "");
}

TEST_F(WordDeckTest, RepeatedWordIsFoundAtItsFirstPlace) {
    wordDeck = {"", "HUND", "APFEL", "HUND", "MAUS"};
    gameState.word = "HUND";
    EXPECT_EQ(nextWord(), "APFEL");
}

TEST_F(WordDeckTest, GroupOfOneWordDealsItForever) {
    wordList = {{}, {"Tiere", "HUND"}};
    groupIndex = 1;
    shuffleWords();
    gameState.word.clear();
    for (int i = 0; i < 5; ++i) {
        gameState.word = nextWord();
        EXPECT_EQ(gameState.word, "HUND");
    }
}

}  // namespace
}  // namespace noosle
