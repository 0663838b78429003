#include "shell/keyboard_focus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/frame_state.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "screens/round_end_dialog.h"
#include "shell/board_walk.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

// A widget the focus may rest on, where it stands in reading order, and whether it takes a press.
struct Stop {
    FocusTarget target;
    int top = 0;
    int left = 0;
    bool active = false;
    bool pointerOver = false;
    bool onPage = false;  // a key may press only what a pointer could reach
};

int lastPointerX = -1;
int lastPointerY = -1;

void addWidgets(std::vector<Stop>& stops, FocusGroup group, const std::vector<Widget>& widgets) {
    for (int i = 1; i <= lastWidgetIndex(widgets); ++i) {
        const Widget& w = widgets[static_cast<std::size_t>(i)];
        stops.push_back({{group, i}, w.homeY, w.homeX, w.inactive == 0, widgetHovered(w), widgetReachable(w)});
    }
}

void addLetters(std::vector<Stop>& stops) {
    for (int i = 1; i <= letterCount; ++i) {
        const LetterButton& b = letterBoard[static_cast<std::size_t>(i)];
        stops.push_back({{FocusGroup::Letters, i}, b.y, b.x, b.available != 0, letterHovered(b), true});
    }
}

// The widgets that take input now, in reading order: while a word ends only the message box's button;
// otherwise the screen's widgets, and on the play screen the letter board among them.
std::vector<Stop> currentStops(const GameState& game) {
    std::vector<Stop> stops;
    if (screenNumber == playScreen && roundOver(game)) {
        addWidgets(stops, FocusGroup::Dialog, dialogWidgets);
        return stops;
    }
    if (screenNumber == playScreen) {
        addLetters(stops);
    }
    addWidgets(stops, FocusGroup::Menu, menuWidgets);
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return stops;
}

std::vector<Stop>::const_iterator findFocus(const std::vector<Stop>& stops) {
    return std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.target == keyboardFocus; });
}

// The next active stop after the focus (backwards for step -1), round the end; the first one when
// nothing is focused yet.
void moveFocus(const std::vector<Stop>& stops, int step) {
    const auto count = static_cast<int>(stops.size());
    const auto at = findFocus(stops);
    int from = at == stops.end() ? -1 : static_cast<int>(at - stops.begin());
    if (from < 0) {
        step = 1;
    }
    for (int n = 1; n <= count; ++n) {
        const int i = ((from + step * n) % count + count) % count;
        if (stops[static_cast<std::size_t>(i)].active) {
            keyboardFocus = stops[static_cast<std::size_t>(i)].target;
            return;
        }
    }
}

int stepOf(const std::string& key) {
    if (key == tabKey || key == downKey || key == rightKey) {
        return 1;
    }
    if (key == backTabKey || key == upKey || key == leftKey) {
        return -1;
    }
    return 0;
}

std::optional<Arrow> arrowOf(const std::string& key) {
    if (key == leftKey) {
        return Arrow::Left;
    }
    if (key == rightKey) {
        return Arrow::Right;
    }
    if (key == upKey) {
        return Arrow::Up;
    }
    if (key == downKey) {
        return Arrow::Down;
    }
    return std::nullopt;
}

// On the letter board an arrow moves the focus in space, not in reading order; true when it did.
bool walkLetterBoard() {
    const std::optional<Arrow> arrow = arrowOf(currentKey);
    if (!arrow || keyboardFocus.group != FocusGroup::Letters) {
        return false;
    }
    std::vector<BoardSpot> spots;
    for (int i = 1; i <= letterCount; ++i) {
        const LetterButton& b = letterBoard[static_cast<std::size_t>(i)];
        spots.push_back({b.x, b.y, b.available != 0});
    }
    keyboardFocus.index = spotInDirection(spots, keyboardFocus.index - 1, *arrow) + 1;
    currentKey.clear();
    return true;
}

bool isPressKey(const std::string& key) { return key == std::string(1, enterKey) || key == " "; }

// Once the keyboard has a focus, the pointer takes it along to the widget it moves onto.
void followPointer(const std::vector<Stop>& stops) {
    const bool moved = mouse.x != lastPointerX || mouse.y != lastPointerY;
    lastPointerX = mouse.x;
    lastPointerY = mouse.y;
    if (!moved || keyboardFocus.group == FocusGroup::None) {
        return;
    }
    const auto over = std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.pointerOver && s.active; });
    if (over != stops.end()) {
        keyboardFocus = over->target;
    }
}

// Enter or Space presses the focused widget; in a message box without a name field Enter presses its
// button even before anything is focused. The name field keeps both keys for itself.
void pressWithKey(const std::vector<Stop>& stops) {
    if (!isPressKey(currentKey) || nameEntryActive()) {
        return;
    }
    if (currentKey[0] == enterKey && keyboardFocus.group == FocusGroup::None && !stops.empty() &&
        stops.front().target.group == FocusGroup::Dialog) {
        keyboardFocus = stops.front().target;
    }
    const auto at = findFocus(stops);
    if (at == stops.end()) {
        return;
    }
    currentKey.clear();
    focusPressed = at->onPage;
}

}  // namespace

void updateKeyboardFocus(const GameState& game) {
    focusPressed = false;
    // Most frames have no focus and no key for it: the screen's widgets need not be gathered then.
    if (keyboardFocus.group == FocusGroup::None && stepOf(currentKey) == 0 && !isPressKey(currentKey)) {
        lastPointerX = mouse.x;
        lastPointerY = mouse.y;
        return;
    }
    const std::vector<Stop> stops = currentStops(game);
    if (findFocus(stops) == stops.end()) {
        keyboardFocus = {};  // the widget went with its screen or its message box
    }
    followPointer(stops);
    if (walkLetterBoard()) {
        return;
    }
    if (const int step = stepOf(currentKey); step != 0) {
        currentKey.clear();
        moveFocus(stops, step);
        return;
    }
    pressWithKey(stops);
}

void resetKeyboardFocus() {
    clearFocus();
    lastPointerX = -1;
    lastPointerY = -1;
}

}  // namespace noosle
