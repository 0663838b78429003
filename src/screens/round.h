// Setting up a new word or a new game.
#pragma once

namespace noosle {

// Non-zero newGame: a fresh deck, score, gallows and clock; 0: the next word of the same game.
void startRound(int newGame);
// Every record of the game back to its state before start-up.
void resetGame();

}  // namespace noosle
