// A new game or the next word on the play screen: the game deals, the board lets go of its presses.
#pragma once

#include "base/time_of_day.h"
#include "base/word_lists.h"
#include "rules/game.h"
#include "screens/letter_board.h"

namespace noosle {

// A new game of the mode, its clock of timeLimit seconds.
void startGame(Game& game, LetterBoard& board, const WordLists& words, int mode, int timeLimit);
// The word after a message box.
void startNextWord(Game& game, LetterBoard& board, const WordLists& words, TimeOfDay now);
// Drops every press a letter, a menu button, a joker or the message box holds: called when a word ends
// and when the screen changes, so that a release afterwards acts on nothing.
struct ScreenState;
void dropPresses(LetterBoard& board, ScreenState& screen);

}  // namespace noosle
