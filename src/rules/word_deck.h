// The order in which a game deals its words: the chosen group shuffled into a deck.
#pragma once

#include <string>
#include <vector>

namespace noosle {

extern std::vector<std::string> wordDeck;  // positions 1..n; entry 0 is spare on purpose, as in all lists

void shuffleWords();
std::string nextWord();
void resetWordDeck();

}  // namespace noosle
