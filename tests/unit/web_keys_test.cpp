// The browser's key presses as the game takes them (the browser build's keyboard, checked here natively).
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/web_keys.h"

namespace noosle {
namespace {

// Turns browser key events into key presses with keyFromBrowser, and changes of a text field into
// lists of presses with keysFromTyping, and compares both with tables of wanted results. The
// events carry UTF-8 key names, while a typed key holds one byte of code page 1252, so the tables
// check that conversion as well. An empty KeyPress in a row stands for an event the game does not
// take. A row's label is printed when its comparison fails.
struct KeyCase {
    BrowserKey event;
    KeyPress wanted;
    const char* what;
};

// The flags of BrowserKey are set by position: after key and code come Shift, Ctrl, Alt and the
// Cmd key. A new field between them would silently change what these helpers press.
BrowserKey plain(std::string_view key, std::string_view code) { return BrowserKey{key, code}; }
BrowserKey shifted(std::string_view key, std::string_view code) { return BrowserKey{key, code, true}; }
BrowserKey withCtrl(std::string_view key, std::string_view code) { return BrowserKey{key, code, false, true}; }
// Ctrl and Alt set together must still type a character, while either alone leaves the key to the
// browser.
BrowserKey altGr(std::string_view key, std::string_view code) { return BrowserKey{key, code, false, true, true}; }

TEST(WebKeys, CharactersArriveAsTypedInCodePage1252) {
    // The name in key decides the character where there is one. Where it is empty or Unidentified,
    // code supplies it: KeyQ gives q, or Q with Shift, and Digit3 gives 3. A letter outside the
    // code page can still come as its plain letter, as the bytes C5 81 become L.
    const KeyCase cases[] = {
        {plain("a", "KeyA"), typedKey('a'), "a letter"},
        {shifted("A", "KeyA"), typedKey('A'), "a capital"},
        {plain("ä", "Quote"), typedKey('\xE4'), "a German umlaut"},
        {shifted("Ö", "Semicolon"), typedKey('\xD6'), "a capital umlaut"},
        {plain("ß", "Minus"), typedKey('\xDF'), "sharp s"},
        {plain(" ", "Space"), typedKey(' '), "space"},
        {plain("7", "Digit7"), typedKey('7'), "a digit"},
        {plain("é", "Quote"), typedKey('\xE9'), "a French letter"},
        {altGr("@", "KeyQ"), typedKey('@'), "AltGr on Windows reports Ctrl and Alt"},
        {altGr("€", "KeyE"), typedKey('\x80'), "the euro sign, 0x80 in the code page"},
        {plain("Unidentified", "KeyQ"), typedKey('q'), "a virtual keyboard naming no key"},
        {shifted("Unidentified", "KeyQ"), typedKey('Q'), "the same, shifted"},
        {plain("", "Digit3"), typedKey('3'), "no key name at all"},
        {altGr("\xC5\x81", "KeyL"), typedKey('L'), "a Polish Ł, which the fonts lack, as its plain letter"},
        {plain("\xC5\x91", "BracketLeft"), typedKey('o'), "a Hungarian ő likewise"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(keyFromBrowser(c.event), c.wanted) << c.what;
    }
}

TEST(WebKeys, TheGamesOwnKeys) {
    // Shift turns Tab into a key of its own but leaves Enter as it is. The row with the older name
    // Left has an empty code, so the name alone must be enough.
    const KeyCase cases[] = {
        {plain("Tab", "Tab"), pressedKey(Key::Tab), "Tab"},
        {shifted("Tab", "Tab"), pressedKey(Key::BackTab), "Shift+Tab"},
        {plain("ArrowUp", "ArrowUp"), pressedKey(Key::Up), "up"},
        {plain("ArrowDown", "ArrowDown"), pressedKey(Key::Down), "down"},
        {plain("ArrowLeft", "ArrowLeft"), pressedKey(Key::Left), "left"},
        {plain("ArrowRight", "ArrowRight"), pressedKey(Key::Right), "right"},
        {plain("Left", ""), pressedKey(Key::Left), "an older browser's name"},
        {plain("Enter", "Enter"), pressedKey(Key::Enter), "Enter"},
        {plain("Enter", "NumpadEnter"), pressedKey(Key::Enter), "the keypad's Enter"},
        {shifted("Enter", "Enter"), pressedKey(Key::Enter), "Shift+Enter is still Enter"},
        {plain("Backspace", "Backspace"), pressedKey(Key::Backspace), "Backspace"},
        {plain("Escape", "Escape"), pressedKey(Key::Escape), "Escape"},
        {plain("Esc", "Escape"), pressedKey(Key::Escape), "an older browser's Escape"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(keyFromBrowser(c.event), c.wanted) << c.what;
    }
}

// What the browser keeps: its shortcuts stay working, and nothing the fonts cannot show reaches the game.
TEST(WebKeys, KeysLeftToTheBrowser) {
    // Ctrl or Alt alone must win over the key itself: Tab and ArrowLeft belong to the game when
    // pressed plainly, yet give nothing here. The code steps in for a missing name only where it
    // stands for a character, which F1 does not.
    const KeyCase cases[] = {
        {withCtrl("r", "KeyR"), {}, "Ctrl+R reloads"},
        {withCtrl("Tab", "Tab"), {}, "Ctrl+Tab changes the tab"},
        {BrowserKey{"ArrowLeft", "ArrowLeft", false, false, true}, {}, "Alt+Left goes back"},
        {BrowserKey{"c", "KeyC", false, false, false, true}, {}, "Cmd+C"},
        {plain("F5", "F5"), {}, "a function key"},
        {plain("F11", "F11"), {}, "the browser's full screen"},
        {plain("Dead", "BracketRight"), {}, "a dead key before its letter"},
        {plain("Shift", "ShiftLeft"), {}, "a modifier alone"},
        {plain("Unidentified", "F1"), {}, "no name and no letter"},
        {plain("\xF0\x9F\x98\x80", ""), {}, "an emoji"},
        {plain("\xE1\xBA\x9E", "Minus"), {}, "capital sharp s, not in the code page"},
        {plain("\x7F", ""), {}, "a control character"},
        {plain("ab", ""), {}, "two characters"},
        {plain("\xC3", ""), {}, "broken UTF-8"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(keyFromBrowser(c.event), c.wanted) << c.what;
    }
}

// A screen's keyboard only changes the field's text: each change must come out as the keys that make the
// game's name the field's text, character by character, also where a character is several bytes.
TEST(WebKeys, ATextFieldsChangeBecomesTheKeysThatMakeIt) {
    const KeyPress back = pressedKey(Key::Backspace);
    struct TypingCase {
        std::string_view before, after;
        std::vector<KeyPress> wanted;
        const char* what;
    };
    // Both texts agree up to some character: Jo and Jörg share J, so o is taken back and three
    // characters are typed. The letters ö and ä share the byte C3, but the common part must end
    // before it. Backspaces count the characters the game took, not bytes: one for ö or a folded
    // Ł, none for an emoji.
    const TypingCase cases[] = {
        {"", "A", {typedKey('A')}, "the first letter"},
        {"Jo", "J\xC3\xB6rg", {back, typedKey('\xF6'), typedKey('r'), typedKey('g')}, "a letter replaced by an umlaut and more"},
        {"Tester", "Test", {back, back}, "two taken back"},
        {"J\xC3\xB6rg", "J", {back, back, back}, "an umlaut counts once"},
        {"J\xC3\xB6", "J\xC3\xA4", {back, typedKey('\xE4')}, "umlauts sharing their lead byte"},
        {"Ana", "Anna ", {back, typedKey('n'), typedKey('a'), typedKey(' ')}, "a suggestion in place of the word"},
        {"Bo", "Bo", {}, "no change"},
        {"Bo", "Bo\xF0\x9F\x98\x80!", {typedKey('!')}, "an emoji is no key, the rest still is"},
        {"Bo\xF0\x9F\x98\x80", "Bo", {}, "a character the game never took is not taken back"},
        {"Bo", "Bo\xC5\x81\xC5\x82", {typedKey('L'), typedKey('l')}, "letters the fonts lack fold"},
        {"Bo\xC5\x81", "Bo", {back}, "a folded letter was taken, and is taken back"},
        {"Bo", "Boe\xCC\x81", {typedKey('e')}, "a combining accent is left out, its letter kept"},
        {"", "\xC3", {}, "broken UTF-8"},
    };
    for (const TypingCase& c : cases) {
        EXPECT_EQ(keysFromTyping(c.before, c.after), c.wanted) << c.what;
    }
}

}  // namespace
}  // namespace noosle
