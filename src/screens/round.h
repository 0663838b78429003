// Setting up a new word or a new game on the play screen: the rules give the game's record, the board follows.
#pragma once

#include "files/word_file.h"
#include "rules/game.h"
#include "screens/letter_board.h"

namespace noosle {

enum class RoundStart { NextWord, NewGame };

// A new game: a fresh deck, score, gallows and a clock of timeLimit seconds; else the next word of the same game.
void startRound(Game& game, LetterBoard& board, const WordLists& words, RoundStart start, int timeLimit);
// The word after a message box in the given game mode: as the next word, on a fresh gallows when timed.
void startNextWord(Game& game, LetterBoard& board, const WordLists& words, int mode);
// Drops every press a letter, a menu button, a joker or the message box holds: called when a word ends
// and when the screen changes, so that a release afterwards acts on nothing.
struct ScreenState;
void dropPresses(LetterBoard& board, ScreenState& screen);

}  // namespace noosle
