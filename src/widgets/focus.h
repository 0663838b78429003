// The keyboard focus: which widget Tab and the arrow keys rest on, and whether Enter or Space presses it
// in this frame. Widgets ask here how this frame's input looks to them, so a key press runs through the
// very path of a click.
#pragma once

#include "platform/raster.h"

namespace noosle {

enum class FocusGroup { None, Menu, Letters, Dialog };

struct FocusTarget {
    FocusGroup group = FocusGroup::None;
    int index = 0;  // the widget's index in its list (menuWidgets, the letter board, dialogWidgets)
    bool operator==(const FocusTarget&) const = default;
};

// Where the keyboard's focus rests, and whether a key presses it in this frame.
struct KeyboardFocus {
    FocusTarget target;
    bool pressed = false;  // Enter or Space presses the focused widget in this frame
    // Where the pointer was last frame: once the keyboard has a focus, a pointer that moves takes it along.
    int lastPointerX = -1;
    int lastPointerY = -1;

    void clear() {
        target = {};
        pressed = false;
    }
    void rememberPointer(int x, int y) {
        lastPointerX = x;
        lastPointerY = y;
    }
};

// This frame's input as one widget sees it.
struct WidgetInput {
    bool lit = false;   // drawn as under the pointer: the pointer is over it, or the focus rests on it
    bool over = false;  // presses and releases count here
    bool down = false;  // the left button went down over it, or a key pressed it
    bool up = false;    // no button is held
    bool focused = false;  // the keyboard focus rests on it: it wears the focus frame
};

// A key press is a whole click in one frame: down and up at once, with the sounds of both.
class FrameInput;
WidgetInput widgetInput(const FrameInput& frame, const KeyboardFocus& focus, FocusGroup group, int index,
                        bool pointerOver);

// The focus frame: a ring two pixels wide, rounded by radius, around a widget's picture whose top-left corner
// is at (x, y) and which is width by height pixels, in a colour none of the buttons has.
constexpr Colour focusFrameColour = 0xFFC83C;
void drawFocusFrame(int x, int y, int width, int height, int radius);

}  // namespace noosle
