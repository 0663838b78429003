// The order in which a game deals its words: the chosen group shuffled into a deck.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace noosle {

// Places 1..n hold positions in wordList, not copies of the words: a dictionary as one group would
// otherwise be held twice. Entry 0 is spare on purpose, as in all the game's lists.
extern std::vector<int> wordDeck;
// The place of the word dealt last; 0 before the first deal of a deck.
extern std::size_t dealtPlace;

void shuffleWords();
// Deals the next place of the deck, each place once a pass (a word standing twice comes twice), the top
// place when the current word is blank; after the last place the deck is shuffled anew.
std::string nextWord();
// The same deal after the word given: a new game deals from a blank word, so from the top of its deck.
std::string dealWord(std::string_view currentWord);
std::string deckWord(std::size_t place);  // the word at a place, empty outside the deck
void resetWordDeck();

}  // namespace noosle
