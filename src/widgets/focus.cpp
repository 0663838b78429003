#include "widgets/focus.h"

#include "base/frame_state.h"

namespace noosle {

FocusTarget keyboardFocus;
bool focusPressed = false;

WidgetInput widgetInput(FocusGroup group, int index, bool pointerOver) {
    const bool focused = keyboardFocus == FocusTarget{group, index};
    if (focused && focusPressed) {
        return {true, true, true, true};
    }
    return {pointerOver || focused, pointerOver, (mouse.click & 1) != 0, mouse.buttons == 0};
}

void clearFocus() {
    keyboardFocus = {};
    focusPressed = false;
}

}  // namespace noosle
