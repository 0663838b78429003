#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/word_lists.h"
#include "rules/game.h"
#include "rules/random_sequence.h"
#include "rules/word_deck.h"

namespace noosle {
namespace {

class WordDeckTest : public ::testing::Test {
protected:
    void SetUp() override {
        lists.groups = {"Tiere", "Obst", "Leer"};
        lists.words = {{"Tiere", "HUND"}, {"Obst", "APFEL"}, {"tiere", "KATZE"}, {"Tiere", "MAUS"},
                    {"Obst", "BIRNE"}, {"Tiere", "ESEL"}, {"Obst", "HUND"}};
        game.random = RandomSequence(7);
    }

    void choose(GroupChoice::Kind kind, std::size_t group = 0) { lists.group = {kind, group}; }
    void shuffleWords() { game.deck = shuffledDeck(lists, game.random); }
    std::string nextWord() { return dealWord(game.deck, lists, game.word, game.random); }
    std::string deckWord(std::size_t place) const { return noosle::deckWord(game.deck, lists.words, place); }
    std::vector<std::string> deck() const {
        std::vector<std::string> words;
        for (std::size_t place = 0; place < game.deck.entries.size(); ++place) {
            words.push_back(deckWord(place));
        }
        return words;
    }
    // Deals one word after the other, as the rounds of a game do.
    std::vector<std::string> deal(std::size_t n) {
        std::vector<std::string> dealt;
        for (std::size_t i = 0; i < n; ++i) {
            game.word = nextWord();
            dealt.push_back(game.word);
        }
        return dealt;
    }

    WordLists lists;
    Game game;
    static std::vector<std::string> sorted(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(WordDeckTest, OneGroupCollectsItsWordsIgnoringTheCaseOfTheGroupName) {
    choose(GroupChoice::Kind::One, 0);
    shuffleWords();
    EXPECT_EQ(sorted(deck()), (std::vector<std::string>{"ESEL", "HUND", "KATZE", "MAUS"}));
    EXPECT_EQ(deckWord(4), "");
}

// With a fixed seed the counts are fixed too; the bounds are generous so that they hold for a fair shuffle
// and fail for one that leaves the file order behind (100 swaps kept the first word first in about a
// third of the games).
TEST_F(WordDeckTest, TheFirstWordOfA200WordGroupIsSpreadEvenly) {
    constexpr int words = 200;
    constexpr int games = 20000;
    lists.groups = {"Viele"};
    lists.words.clear();
    for (int i = 0; i < words; ++i) {
        lists.words.push_back({"Viele", "W" + std::to_string(i)});
    }
    choose(GroupChoice::Kind::One, 0);
    std::vector<int> placeOfFirstWord(words, 0);
    std::vector<int> firstDealt(words, 0);
    for (int played = 0; played < games; ++played) {
        shuffleWords();
        const std::vector<std::size_t>& entries = game.deck.entries;
        const auto at = std::find(entries.begin(), entries.end(), 0u) - entries.begin();
        ++placeOfFirstWord[static_cast<std::size_t>(at)];
        ++firstDealt[static_cast<std::size_t>(std::stoi(deckWord(0).substr(1)))];
    }
    // 100 expected in each cell; chi-square with 199 degrees of freedom stays far below 300 when fair.
    for (const auto* counts : {&placeOfFirstWord, &firstDealt}) {
        double chiSquare = 0;
        for (const int n : *counts) {
            chiSquare += (n - 100.0) * (n - 100.0) / 100.0;
        }
        EXPECT_LT(chiSquare, 300.0);
        EXPECT_LT(*std::max_element(counts->begin(), counts->end()), 160);
    }
}

TEST_F(WordDeckTest, EveryOrderOfThreeWordsIsEquallyLikely) {
    choose(GroupChoice::Kind::One, 1);  // APFEL, BIRNE, HUND
    std::map<std::vector<std::string>, int> orders;
    for (int played = 0; played < 6000; ++played) {
        shuffleWords();
        ++orders[deck()];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) {
        EXPECT_NEAR(n, 1000, 150) << order[0] << order[1] << order[2];
    }
}

TEST(RandomBelow, StaysInRangeAndReachesBeyondFifteenBits) {
    RandomSequence random(3);
    for (const int n : {1, 2, 3, 200, 32768, 32769, 356010}) {
        int largest = -1;
        for (int k = 0; k < 4000; ++k) {
            const int v = random.below(n);
            ASSERT_GE(v, 0) << n;
            ASSERT_LT(v, n) << n;
            largest = std::max(largest, v);
        }
        EXPECT_GE(largest, n - 1 - n / 100) << n;  // the top of the range is reached, not just 0..32767
    }
}

TEST_F(WordDeckTest, AllGroupsKeepsEveryEntryIncludingRepeats) {
    choose(GroupChoice::Kind::All);
    shuffleWords();
    EXPECT_EQ(deck().size(), 7u);
    const std::vector<std::string> words = deck();
    EXPECT_EQ(std::count(words.begin(), words.end(), "HUND"), 2);
}

TEST_F(WordDeckTest, RandomGroupIsDrawnFirstAndAnewOnEveryShuffle) {
    lists.groups = {"Tiere", "Obst"};
    choose(GroupChoice::Kind::Random);
    const int drawn = RandomSequence(5).choice(2);
    game.random = RandomSequence(5);
    shuffleWords();
    const std::set<std::string> animals{"HUND", "KATZE", "MAUS", "ESEL"};
    const bool isAnimals = animals.count(deckWord(0)) == 1;
    EXPECT_EQ(isAnimals, drawn == 1);

    std::set<std::size_t> sizes;
    for (int i = 0; i < 40; ++i) {
        shuffleWords();
        sizes.insert(game.deck.entries.size());
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4}));  // both groups came up
}

TEST_F(WordDeckTest, EmptyCollectionLeavesTheDeckEmptyAndDrawsNothing) {
    lists.words.clear();
    choose(GroupChoice::Kind::One, 0);
    const RandomSequence before = game.random;
    shuffleWords();
    EXPECT_TRUE(game.deck.entries.empty());
    EXPECT_EQ(game.random, before);
    game.word.clear();
    EXPECT_EQ(nextWord(), "");
}

// The deck deals by its places: what the current word is does not matter, only whether it is blank.
TEST_F(WordDeckTest, NextWordWalksTheDeckByPlaceAndReshufflesAfterTheLast) {
    choose(GroupChoice::Kind::One, 0);
    shuffleWords();
    const std::vector<std::string> first = deck();
    game.word = "   ";
    EXPECT_EQ(nextWord(), first[0]);
    game.word = first[3];  // a word from further down does not skip ahead
    EXPECT_EQ(nextWord(), first[1]);
    game.word = "ZEBRA";  // nor does a word the deck lacks stop the game
    EXPECT_EQ(nextWord(), first[2]);
    EXPECT_EQ(nextWord(), first[3]);
    const std::string afterLast = nextWord();
    EXPECT_EQ(afterLast, deckWord(0));
    EXPECT_EQ(sorted(deck()), sorted(first));
    game.word.clear();  // a new game starts at the top again
    EXPECT_EQ(nextWord(), deckWord(0));
}

TEST_F(WordDeckTest, RepeatedWordIsDealtAtEachOfItsPlaces) {
    game.deck.entries = {0, 1, 6, 3};  // HUND, APFEL, HUND, MAUS
    game.word.clear();
    EXPECT_EQ(deal(4), (std::vector<std::string>{"HUND", "APFEL", "HUND", "MAUS"}));
}

// Every entry once a pass, also when a word stands in several groups, pass after pass.
TEST_F(WordDeckTest, EveryPassOfAllGroupsDealsEveryEntryOnce) {
    choose(GroupChoice::Kind::All);
    shuffleWords();
    game.word.clear();
    std::vector<std::string> all;
    for (const WordEntry& entry : lists.words) {
        all.push_back(entry.word);
    }
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(sorted(deal(all.size())), sorted(all)) << pass;
    }
}

TEST_F(WordDeckTest, ATermWithoutALetterThatHasAButtonIsNotDealt) {
    lists.words = {{"Tiere", "HUND"}, {"Tiere", "1 2 3"}, {"Tiere", "--"}, {"Tiere", "\xC4"}, {"Tiere", "2CV"},
                {"Leer", "?!"}, {"Leer", "42"}};
    choose(GroupChoice::Kind::One, 0);
    shuffleWords();
    EXPECT_EQ(sorted(deck()), (std::vector<std::string>{"2CV", "HUND"}));
    choose(GroupChoice::Kind::One, 2);
    shuffleWords();
    game.word.clear();
    EXPECT_EQ(nextWord(), "");
}

// The whole seconds alone gave two games started within one second the same order of words.
TEST(SeedFromClock, ReadingsWithinOneSecondGiveDifferentOrders) {
    std::set<std::vector<int>> orders;
    const double readings[] = {5000.0, 5000.000001, 5000.001, 5000.25, 5000.5, 5000.999999};
    for (const double reading : readings) {
        RandomSequence random(seedFromClock(reading));
        std::vector<int> order;
        for (int i = 0; i < 8; ++i) {
            order.push_back(random.below(1000));
        }
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), std::size(readings));
    EXPECT_EQ(seedFromClock(1000.0), 1000u);  // a whole reading seeds as before, so seeded games stay as they were
}

TEST_F(WordDeckTest, GroupOfOneWordDealsItForever) {
    lists.words = {{"Tiere", "HUND"}};
    choose(GroupChoice::Kind::One, 0);
    shuffleWords();
    game.word.clear();
    for (int i = 0; i < 5; ++i) {
        game.word = nextWord();
        EXPECT_EQ(game.word, "HUND");
    }
}

// The deals of a game as they were before a term just played was kept from coming again: each place of the
// deck in turn, and a fresh shuffle after the last.
std::vector<std::string> dealtByPlace(const WordLists& lists, unsigned seed, std::size_t count) {
    RandomSequence random(seed);
    std::vector<std::string> dealt;
    while (dealt.size() < count) {
        const WordDeck deck = shuffledDeck(lists, random);
        for (std::size_t place = 0; place < deck.entries.size() && dealt.size() < count; ++place) {
            dealt.push_back(lists.words[deck.entries[place]].word);
        }
    }
    return dealt;
}

std::vector<std::string> dealtInAGame(const WordLists& lists, unsigned seed, std::size_t count) {
    RandomSequence random(seed);
    WordDeck deck = shuffledDeck(lists, random);
    std::vector<std::string> dealt;
    std::string current;
    while (dealt.size() < count) {
        current = dealWord(deck, lists, current, random);
        dealt.push_back(current);
    }
    return dealt;
}

WordLists oneGroup(const std::vector<std::string>& terms) {
    WordLists lists;
    lists.groups = {"G"};
    for (const std::string& term : terms) {
        lists.words.push_back({"G", term});
    }
    lists.group = {GroupChoice::Kind::One, 0};
    return lists;
}

// The same term never comes twice in a row while the group has another, also across a reshuffle and where a
// term stands in the group twice; a group of one term deals it again. Up to the first repeat the old walk
// would have dealt, a game deals exactly as it did, so seeded games and their pictures stay as they were.
TEST(WordDeckRepeats, TheTermJustPlayedComesAgainOnlyInAGroupOfOne) {
    std::vector<std::string> many;
    for (int i = 0; i < 200; ++i) {
        many.push_back("W" + std::to_string(i));
    }
    const struct {
        const char* name;
        std::vector<std::string> terms;
    } groups[] = {
        {"one term", {"HUND"}},
        {"one term twice", {"HUND", "HUND"}},
        {"two terms", {"HUND", "KATZE"}},
        {"three terms", {"HUND", "KATZE", "MAUS"}},
        {"a term twice", {"HUND", "HUND", "KATZE"}},
        {"a term three times of five", {"HUND", "ESEL", "HUND", "KATZE", "HUND"}},
        {"200 terms", many},
    };
    int oldWalksThatRepeated = 0;
    for (const auto& group : groups) {
        const WordLists lists = oneGroup(group.terms);
        const std::set<std::string> distinct(group.terms.begin(), group.terms.end());
        const std::size_t count = 6 * group.terms.size() + 10;
        for (const unsigned seed : {1u, 2u, 7u, 42u, 1000u, 31337u}) {
            SCOPED_TRACE(std::string(group.name) + ", seed " + std::to_string(seed));
            const std::vector<std::string> before = dealtByPlace(lists, seed, count);
            const std::vector<std::string> now = dealtInAGame(lists, seed, count);
            const auto firstRepeat = std::adjacent_find(before.begin(), before.end());
            oldWalksThatRepeated += firstRepeat != before.end() && distinct.size() > 1 ? 1 : 0;
            const auto unchanged = static_cast<std::size_t>(firstRepeat - before.begin()) + 1;
            EXPECT_TRUE(std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(std::min(unchanged, count)),
                                   before.begin()));
            for (std::size_t i = 1; i < now.size(); ++i) {
                ASSERT_TRUE(now[i] != now[i - 1] || distinct.size() == 1) << "deal " << i << ": " << now[i];
                ASSERT_EQ(distinct.count(now[i]), 1u) << now[i];
            }
            if (distinct.size() == group.terms.size() && distinct.size() > 1) {
                // Without a term standing twice every pass still deals every term once.
                for (std::size_t start = 0; start + group.terms.size() <= now.size(); start += group.terms.size()) {
                    const std::set<std::string> pass(now.begin() + static_cast<std::ptrdiff_t>(start),
                                                     now.begin() + static_cast<std::ptrdiff_t>(start + group.terms.size()));
                    EXPECT_EQ(pass, distinct) << "pass from deal " << start;
                }
            }
        }
    }
    EXPECT_GT(oldWalksThatRepeated, 10) << "the table hardly meets the case it is for";
}

}  // namespace
}  // namespace noosle
