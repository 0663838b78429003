// A new game or the next word on the play screen: the game deals, the board lets go of its presses.
#pragma once

#include "base/time_of_day.h"
#include "base/word_lists.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/letter_board.h"

namespace noosle {

// A move on the game; one that deals (a new game, the next word) first lets go of the board's presses, which
// would otherwise choose a letter of the new word under a resting pointer.
void playOnBoard(Game& game, LetterBoard& board, const Move& move);
// A new game of the mode, its clock of timeLimit seconds.
void startGame(Game& game, LetterBoard& board, const WordLists& words, int mode, int timeLimit);
// Drops every press a letter, a menu button, a joker or the message box holds: called when a word ends
// and when the screen changes, so that a release afterwards acts on nothing.
struct ScreenState;
void dropPresses(LetterBoard& board, ScreenState& screen);

}  // namespace noosle
