// Setting up a new word or a new game on the play screen: the rules give the game's record, the board follows.
#pragma once

namespace noosle {

// Non-zero newGame: a fresh deck, score, gallows and clock; 0: the next word of the same game.
void startRound(int newGame);
// The word after a message box in the given game mode: as startRound(0), on a fresh gallows when timed.
void startNextWord(int mode);
// Drops every press a letter, a menu button, a joker or the message box holds: called when a word ends
// and when the screen changes, so that a release afterwards acts on nothing.
void dropPresses();

}  // namespace noosle
