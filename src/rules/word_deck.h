// The order in which a game deals its words: the chosen group shuffled into a deck.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/word_lists.h"
#include "rules/random_sequence.h"

namespace noosle {

struct WordDeck {
    // Positions in the word list, not copies of the words: a dictionary as one group would otherwise be
    // held twice.
    std::vector<std::size_t> entries;
    std::optional<std::size_t> dealt;  // the place dealt last; none before the first deal of a deck
};

// A fresh deck of the chosen group (of every group, or of one drawn at random), shuffled.
WordDeck shuffledDeck(const WordLists& source, RandomSequence& random);
// Deals the next place of the deck, each place once a pass (a word standing twice comes twice), the top
// place when the current word is blank; after the last place the deck is shuffled anew. The current word is
// never dealt again straight away while the group has another term: a later place of another term takes its
// turn, and where the pass has none left, the next pass begins.
std::string dealWord(WordDeck& deck, const WordLists& source, std::string_view currentWord, RandomSequence& random);
// The word at a place, empty outside the deck.
std::string deckWord(const WordDeck& deck, const std::vector<WordEntry>& words, std::size_t place);

}  // namespace noosle
