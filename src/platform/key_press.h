// A key as the game takes it: what the key means, and the character it typed. Every front end (the SDL
// window, the browser, the headless twin, a gamepad) produces these, so the game never sees a scan code.
#pragma once

#include <cstdint>

namespace noosle {

enum class Key : std::uint8_t {
    None,       // no key this frame
    Character,  // a character was typed: `typed` holds it (code page 1252), letters and space included
    Tab,
    BackTab,    // Shift+Tab
    Up,
    Down,
    Left,
    Right,
    Enter,
    Backspace,
    Escape,
    Close,      // the window's close button or the desktop's request to quit
};

struct KeyPress {
    Key key = Key::None;
    char typed = 0;  // the character for Key::Character, else 0

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

constexpr KeyPress typedKey(char c) {
    return KeyPress{Key::Character, c};
}

constexpr KeyPress pressedKey(Key key) {
    return KeyPress{key, 0};
}

}  // namespace noosle
