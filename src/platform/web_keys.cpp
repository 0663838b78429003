#include "platform/web_keys.h"

#include <array>
#include <string>
#include <utility>

#include "platform/encoding.h"

namespace noosle {

namespace {

constexpr std::array<std::pair<std::string_view, Key>, 13> namedKeys{{
    {"Tab", Key::Tab},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"Up", Key::Up},  // older browsers' names
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Enter", Key::Enter},  // the keypad's Enter too
    {"Backspace", Key::Backspace},
    {"Escape", Key::Escape},
    {"Esc", Key::Escape},
}};

// One printable character of code page 1252, or nothing.
KeyPress typedCharacter(std::string_view utf8) {
    std::string bytes;
    if (!utf8ToCp1252(utf8, bytes) || bytes.size() != 1) {
        return {};
    }
    const auto c = static_cast<unsigned char>(bytes[0]);
    if (c < 0x20 || c == 0x7F || !isCp1252Character(c)) {
        return {};
    }
    return typedKey(bytes[0]);
}

// Some virtual keyboards name no key at all; the key's place still says which letter or digit it was.
KeyPress fromCode(std::string_view code, bool shift) {
    constexpr std::string_view letter = "Key";
    constexpr std::string_view digit = "Digit";
    if (code.size() == letter.size() + 1 && code.starts_with(letter)) {
        const char c = code.back();
        if (c >= 'A' && c <= 'Z') {
            return typedKey(shift ? c : static_cast<char>(c - 'A' + 'a'));
        }
    }
    if (code.size() == digit.size() + 1 && code.starts_with(digit) && code.back() >= '0' && code.back() <= '9') {
        return typedKey(code.back());
    }
    if (code == "Space") {
        return typedKey(' ');
    }
    return {};
}

}  // namespace

KeyPress keyFromBrowser(const BrowserKey& event) {
    // Ctrl and Alt together are AltGr on Windows, which types @, € and the like; either alone is a shortcut.
    const bool altGr = event.ctrl && event.alt;
    if (event.meta || ((event.ctrl || event.alt) && !altGr)) {
        return {};
    }
    for (const auto& [name, key] : namedKeys) {
        if (event.key == name) {
            if (key == Key::Tab && event.shift) {
                return pressedKey(Key::BackTab);
            }
            return pressedKey(key);
        }
    }
    if (event.key == "Unidentified" || event.key.empty()) {
        return fromCode(event.code, event.shift);
    }
    return typedCharacter(event.key);
}

}  // namespace noosle
