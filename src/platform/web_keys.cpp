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

// One printable character of code page 1252 (a letter it lacks folded to its plain letter), or nothing.
KeyPress typedCharacter(std::string_view utf8) {
    const std::string bytes = foldUtf8ToCp1252(utf8);
    if (bytes.size() != 1) {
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

std::vector<KeyPress> keysFromTyping(std::string_view before, std::string_view after) {
    // The shared start ends on a character's boundary: a character is one lead byte and its continuations.
    std::size_t shared = 0;
    while (shared < before.size() && shared < after.size() && before[shared] == after[shared]) {
        ++shared;
    }
    const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; };
    while (shared > 0 && ((shared < before.size() && continuation(before[shared])) ||
                          (shared < after.size() && continuation(after[shared])))) {
        --shared;
    }
    // The keys of the characters from 'from' on; a character the game never took is none.
    const auto eachKey = [&](std::string_view text, std::size_t from, auto take) {
        for (std::size_t i = from; i < text.size();) {
            std::size_t end = i + 1;
            while (end < text.size() && continuation(text[end])) {
                ++end;
            }
            const KeyPress key = typedCharacter(text.substr(i, end - i));
            if (key.key != Key::None) {
                take(key);
            }
            i = end;
        }
    };
    std::vector<KeyPress> keys;
    eachKey(before, shared, [&](KeyPress) { keys.push_back(pressedKey(Key::Backspace)); });
    eachKey(after, shared, [&](KeyPress key) { keys.push_back(key); });
    return keys;
}

}  // namespace noosle
