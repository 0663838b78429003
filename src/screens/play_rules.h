// What the game's moves bring about on the play screen beside the game itself: the message box opening, the
// presses dropped as a word ends, the time shown.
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

// The jokers' widgets that are spent in this game.
class WidgetSet;
WidgetSet spentJokers(const Game& game);

// The word's end: opens the message box in the frame the word is solved or the gallows complete.
struct ScreenState;
void checkRoundEnd(Game& game, LetterBoard& board, ScreenState& screen);
// The clock of the timed modes, counted while the screen stands still, shown on the time widget.
void advanceClock(Game& game, LetterBoard& board, ScreenState& screen);

}  // namespace noosle
