// Playing without a mouse: Tab, Shift+Tab and the arrow keys walk a focus over the active widgets of the
// screen in reading order, except that on the letter board the arrows move in space; Enter and Space press
// the focused widget.
#pragma once

#include "rules/game_state.h"
#include "screens/letter_board.h"

namespace noosle {

class FrameInput;
struct KeyboardFocus;
struct ScreenState;

// Once a frame, after the input is read and before the screen's work: reads the key and the pointer, moves
// the focus and decides whether a key presses it this frame. It takes the keys it uses.
void updateKeyboardFocus(FrameInput& input, KeyboardFocus& focus, const ScreenState& screen, const LetterBoard& board,
                         const GameState& game);

}  // namespace noosle
