// Playing without a mouse: Tab, Shift+Tab and the arrow keys walk a focus over the active widgets of the
// screen in reading order, except that on the letter board the arrows move in space; Enter and Space press
// the focused widget. A focused widget that can no longer act (a joker spent, a letter guessed) hands the
// focus on to the next one that can, as Tab would.
#pragma once

#include "rules/game.h"
#include "screens/letter_board.h"
#include "widgets/menu.h"

namespace noosle {

class FrameInput;
struct KeyboardFocus;
struct ScreenState;

// Once a frame, after the input is read and before the screen's work: reads the key and the pointer, moves
// the focus and decides whether a key presses it this frame. It takes the keys it uses. The unable menu
// widgets cannot act now although their own flags say nothing (the screen's unableWidgets).
void updateKeyboardFocus(FrameInput& input, KeyboardFocus& focus, const ScreenState& screen, const LetterBoard& board,
                         const Game& game, WidgetSet unable);
// After the screen's work: the focus leaves a widget that this frame's move left unable to act, so that it
// never rests on one between frames.
void settleKeyboardFocus(const FrameInput& input, KeyboardFocus& focus, const ScreenState& screen,
                         const LetterBoard& board, const Game& game, WidgetSet unable);

}  // namespace noosle
