// What the rules of a word change on the play screen: its widgets, the letter buttons and the message box.
#pragma once

#include "rules/game.h"
#include "screens/letter_board.h"

namespace noosle {

// The play screen's widgets, by their index in its list.
constexpr int backWidget = 0;
constexpr int letterJokerWidget = 1;
constexpr int exclusionJokerWidget = 2;
constexpr int scoreWidget = 3;
constexpr int timeWidget = 4;

// The word's end: opens the message box in the frame the word is solved or the gallows complete.
struct ScreenState;
void checkRoundEnd(GameState& game, LetterBoard& board, ScreenState& screen);
// The jokers: the drawn letter's button goes out of play and the joker's widget is used up.
void useLetterJoker(GameState& game, LetterBoard& board, ScreenState& screen);
void useExclusionJoker(const GameState& game, LetterBoard& board, ScreenState& screen);
// The clock of the timed modes, counted while the screen stands still, shown on the time widget.
void advanceClock(Game& game, LetterBoard& board, ScreenState& screen);

}  // namespace noosle
