// A browser's key press (its KeyboardEvent) as the game takes it. Pure, without the browser, so that the
// desktop's tests check it too.
#pragma once

#include <string_view>
#include <vector>

#include "platform/key_press.h"

namespace noosle {

struct BrowserKey {
    std::string_view key;   // KeyboardEvent.key: the character typed (UTF-8), or the key's name
    std::string_view code;  // KeyboardEvent.code: the key's place on a US layout ("KeyA", "Space")
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// What the key means to the game; Key::None for a key the game leaves to the browser (its shortcuts, function
// keys, a dead key, a character with no form in code page 1252; a letter it lacks comes as its plain letter,
// Ł as L). The page keeps the browser's own use of every key that means something here.
KeyPress keyFromBrowser(const BrowserKey& event);

// A text field's change (UTF-8) as the keys that make it: a Backspace for each character after the part both
// share, then each new character. A screen's keyboard types into a field and names no keys: a letter, a word
// its suggestion put in place of another, a character taken back. Characters fold as in keyFromBrowser: one
// with no form in code page 1252 is no key.
std::vector<KeyPress> keysFromTyping(std::string_view before, std::string_view after);

}  // namespace noosle
