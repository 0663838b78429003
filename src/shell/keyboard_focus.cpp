#include "shell/keyboard_focus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "draw/frame_state.h"
#include "platform/platform.h"
#include "rules/game.h"
#include "screens/letter_board.h"
#include "screens/round_end_dialog.h"
#include "shell/board_walk.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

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

void addWidgets(std::vector<Stop>& stops, const PointerState& pointer, FocusGroup group,
                const std::vector<Widget>& widgets, WidgetSet unable = {}) {
    for (int i = 0; i < widgetCount(widgets); ++i) {
        const Widget& w = widgets[static_cast<std::size_t>(i)];
        stops.push_back({{group, i}, w.homeY, w.homeX, w.inactive == 0 && !unable.has(i), widgetHovered(pointer, w),
                         widgetReachable(w)});
    }
}

void addLetters(std::vector<Stop>& stops, const PointerState& pointer, const LetterBoard& board, const Game& game) {
    for (int i = 0; i < letterCount; ++i) {
        const LetterButton& b = board[static_cast<std::size_t>(i)];
        stops.push_back({{FocusGroup::Letters, i}, b.y, b.x, letterOpen(game, b.letter), letterHovered(pointer, b), true});
    }
}

// The widgets that take input now, in reading order: while a word ends only the message box's button;
// otherwise the screen's widgets, and on the play screen the letter board among them.
std::vector<Stop> currentStops(const PointerState& pointer, const ScreenState& screen, const LetterBoard& board,
                               const Game& game, WidgetSet unable) {
    std::vector<Stop> stops;
    if (screen.id == ScreenId::Play && roundOver(game)) {
        addWidgets(stops, pointer, FocusGroup::Dialog, screen.dialogWidgets);
        return stops;
    }
    if (screen.id == ScreenId::Play) {
        addLetters(stops, pointer, board, game);
    }
    addWidgets(stops, pointer, FocusGroup::Menu, screen.menuWidgets, unable);
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return stops;
}

std::vector<Stop>::const_iterator findFocus(const std::vector<Stop>& stops, const FocusTarget& focused) {
    return std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.target == focused; });
}

// The next active stop after the focus (backwards for step -1), round the end; the first one when
// nothing is focused yet. False when no stop is active.
bool moveFocus(KeyboardFocus& focus, const std::vector<Stop>& stops, int step) {
    const auto count = static_cast<int>(stops.size());
    const auto at = findFocus(stops, focus.target);
    int from = at == stops.end() ? -1 : static_cast<int>(at - stops.begin());
    if (from < 0) {
        step = 1;
    }
    for (int n = 1; n <= count; ++n) {
        const int i = ((from + step * n) % count + count) % count;
        if (stops[static_cast<std::size_t>(i)].active) {
            focus.target = stops[static_cast<std::size_t>(i)].target;
            return true;
        }
    }
    return false;
}

// The focus rests only where a press can act: a widget gone with its screen or its message box takes it
// away, one that can no longer act (spent, guessed, refused by the state) hands it on as Tab would.
void settleFocus(KeyboardFocus& focus, const std::vector<Stop>& stops) {
    const auto at = findFocus(stops, focus.target);
    if (at == stops.end() || (!at->active && !moveFocus(focus, stops, 1))) {
        focus.target = {};
    }
}

int stepOf(const KeyPress& key) {
    switch (key.key) {
    case Key::Tab:
    case Key::Down:
    case Key::Right: return 1;
    case Key::BackTab:
    case Key::Up:
    case Key::Left: return -1;
    default: return 0;
    }
}

std::optional<Arrow> arrowOf(const KeyPress& key) {
    switch (key.key) {
    case Key::Left: return Arrow::Left;
    case Key::Right: return Arrow::Right;
    case Key::Up: return Arrow::Up;
    case Key::Down: return Arrow::Down;
    default: return std::nullopt;
    }
}

// On the letter board an arrow moves the focus in space, not in reading order; true when it did.
bool walkLetterBoard(FrameInput& input, KeyboardFocus& focus, const LetterBoard& board, const Game& game) {
    const std::optional<Arrow> arrow = arrowOf(input.key());
    if (!arrow || focus.target.group != FocusGroup::Letters) {
        return false;
    }
    std::vector<BoardSpot> spots;
    for (const LetterButton& b : board) {
        spots.push_back({b.x, b.y, letterOpen(game, b.letter)});
    }
    focus.target.index = spotInDirection(spots, focus.target.index, *arrow);
    input.takeKey();
    return true;
}

bool isPressKey(const KeyPress& key) { return key.key == Key::Enter || key == typedKey(' '); }

// Once the keyboard has a focus, the pointer takes it along to the widget it moves onto.
void followPointer(KeyboardFocus& focus, const std::vector<Stop>& stops, const PointerState& pointer) {
    const bool moved = pointer.x != focus.lastPointerX || pointer.y != focus.lastPointerY;
    focus.rememberPointer(pointer.x, pointer.y);
    if (!moved || focus.target.group == FocusGroup::None) {
        return;
    }
    const auto over = std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.pointerOver && s.active; });
    if (over != stops.end()) {
        focus.target = over->target;
    }
}

// Enter or Space presses the focused widget; in a message box without a name field Enter presses its
// button even before anything is focused. The name field keeps both keys for itself.
void pressWithKey(FrameInput& input, KeyboardFocus& focus, const std::vector<Stop>& stops, bool nameEntry) {
    if (!isPressKey(input.key()) || nameEntry) {
        return;
    }
    if (input.key().key == Key::Enter && focus.target.group == FocusGroup::None && !stops.empty() &&
        stops.front().target.group == FocusGroup::Dialog) {
        focus.target = stops.front().target;
    }
    const auto at = findFocus(stops, focus.target);
    if (at == stops.end()) {
        return;
    }
    input.takeKey();
    focus.pressed = at->onPage;
}

}  // namespace

void settleKeyboardFocus(const FrameInput& input, KeyboardFocus& focus, const ScreenState& screen,
                         const LetterBoard& board, const Game& game, WidgetSet unable) {
    if (focus.target.group != FocusGroup::None) {
        settleFocus(focus, currentStops(input.pointer(), screen, board, game, unable));
    }
}

void updateKeyboardFocus(FrameInput& input, KeyboardFocus& focus, const ScreenState& screen, const LetterBoard& board,
                         const Game& game, WidgetSet unable) {
    focus.pressed = false;
    const PointerState& pointer = input.pointer();
    // Most frames have no focus and no key for it: the screen's widgets need not be gathered then.
    if (focus.target.group == FocusGroup::None && stepOf(input.key()) == 0 && !isPressKey(input.key())) {
        focus.rememberPointer(pointer.x, pointer.y);
        return;
    }
    const std::vector<Stop> stops = currentStops(pointer, screen, board, game, unable);
    settleFocus(focus, stops);
    followPointer(focus, stops, pointer);
    if (walkLetterBoard(input, focus, board, game)) {
        return;
    }
    if (const int step = stepOf(input.key()); step != 0) {
        input.takeKey();
        moveFocus(focus, stops, step);
        return;
    }
    pressWithKey(input, focus, stops, nameEntryActive(screen));
}

}  // namespace noosle
