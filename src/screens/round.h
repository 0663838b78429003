// Setting up a new word or a new game, and whether the current word is still being played.
#pragma once

namespace noosle {

// Non-zero newGame: a fresh deck, score, gallows and clock; 0: the next word of the same game.
void startRound(int newGame);
// True while the word is won, lost or the time is up (the board and the menu refuse input then).
bool roundOver();
// Every record of the game back to its state before start-up.
void resetGame();

}  // namespace noosle
