/*
 * Checks how shuffleWords builds wordDeck from the chosen group of wordList and how nextWord then
 * walks it. The choice, the lists, the deck and the current word are shared state: a test sets
 * groupIndex, shuffles, and puts a word into gameState.word before asking for the one after it.
 * Seeding the generator makes results that depend on chance repeatable, and fairness is judged by
 * counts over many games.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
        // Entry 0 of both lists is a placeholder, so group 1 is Tiere. The words cover the awkward
        // cases: a group written in small letters, HUND in two groups, and Leer without a word.
        groupList = {"- nicht gefunden -", "Tiere", "Obst", "Leer"};
        wordList = {{}, {"Tiere", "HUND"}, {"Obst", "APFEL"}, {"tiere", "KATZE"}, {"Tiere", "MAUS"},
                    {"Obst", "BIRNE"}, {"Tiere", "ESEL"}, {"Obst", "HUND"}};
        seedRandom(7);
    }
    void TearDown() override { resetProgram(); }

    // Returns a copy without the unused entry 0, so the result stays as it was when the deck is
    // shuffled again.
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

// With a fixed seed the counts are fixed too; the bounds are generous so that they hold for a fair shuffle
// and fail for one that leaves the file order behind (100 swaps kept the first word first in about a
// third of the games).
TEST_F(WordDeckTest, TheFirstWordOfA200WordGroupIsSpreadEvenly) {
    constexpr int words = 200;
    constexpr int games = 20000;
    groupList = {"- nicht gefunden -", "Viele"};
    wordList.assign(1, WordEntry{});
    for (int i = 0; i < words; ++i) {
        wordList.push_back({"Viele", "W" + std::to_string(i)});
    }
    groupIndex = 1;
    std::vector<int> placeOfFirstWord(words, 0);
    std::vector<int> firstDealt(words, 0);
    for (int game = 0; game < games; ++game) {
        shuffleWords();
        // W0 must be in the deck, since a failed search would give 200, an index past the counts.
        // Subtracting one for entry 0 makes the places start at 0.
        const auto at = std::find(wordDeck.begin() + 1, wordDeck.end(), "W0") - wordDeck.begin() - 1;
        ++placeOfFirstWord[static_cast<std::size_t>(at)];
        ++firstDealt[static_cast<std::size_t>(std::stoi(wordDeck[1].substr(1)))];
    }
    // 100 expected in each cell; chi-square with 199 degrees of freedom stays far below 300 when fair.
    for (const auto* counts : {&placeOfFirstWord, &firstDealt}) {
        double chiSquare = 0;
        for (const int n : *counts) {
            chiSquare += (n - 100.0) * (n - 100.0) / 100.0;
        }
        EXPECT_LT(chiSquare, 300.0);
        // The sum can hide one favoured place, as a single cell of 160 adds only 36 to it. Chance
        // moves a cell by about 10, so a fair shuffle stays well below this bound.
        EXPECT_LT(*std::max_element(counts->begin(), counts->end()), 160);
    }
}

TEST_F(WordDeckTest, EveryOrderOfThreeWordsIsEquallyLikely) {
    groupIndex = 2;  // APFEL, BIRNE, HUND
    std::map<std::vector<std::string>, int> orders;
    for (int game = 0; game < 6000; ++game) {
        shuffleWords();
        ++orders[deck()];
    }
    // An order that never came has no entry in the map, so the loop below could not notice it.
    // Three words have 3 * 2 * 1 = 6 orders.
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) {
        EXPECT_NEAR(n, 1000, 150) << order[0] << order[1] << order[2];
    }
}

TEST(RandomBelow, StaysInRangeAndReachesBeyondFifteenBits) {
    seedRandom(3);
    for (const int n : {1, 2, 3, 200, 32768, 32769, 356010}) {
        int largest = -1;
        for (int k = 0; k < 4000; ++k) {
            const int v = randomBelow(n);
            ASSERT_GE(v, 0) << n;
            ASSERT_LT(v, n) << n;
            largest = std::max(largest, v);
        }
        EXPECT_GE(largest, n - 1 - n / 100) << n;  // the top of the range is reached, not just 0..32767
    }
}

TEST_F(WordDeckTest, AllGroupsKeepsEveryEntryIncludingRepeats) {
    // One past the last group means all groups; two past it, as in the next test, means one group
    // drawn at random.
    groupIndex = groupCount() + 1;
    shuffleWords();
    EXPECT_EQ(deck().size(), 7u);
    EXPECT_EQ(std::count(wordDeck.begin(), wordDeck.end(), "HUND"), 2);
}

TEST_F(WordDeckTest, RandomGroupIsDrawnFirstAndAnewOnEveryShuffle) {
    groupList = {"- nicht gefunden -", "Tiere", "Obst"};
    groupIndex = groupCount() + 2;
    seedRandom(5);
    // After the same seed, this draw foretells the one shuffleWords must make before it shuffles;
    // 1 stands for Tiere.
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
    // The comma operator seeds first and then draws, so this is the first number after seed 3.
    // Getting it again after the shuffle shows that the shuffle drew none.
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
    // This is the last of the four words, so the next call shuffles again; the expected word is
    // read from the new deck only afterwards.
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
    // The only word is also the last, so each call after the first one shuffles again and deals it
    // anew.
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
