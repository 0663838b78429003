// Which characters of a term the letter board can guess, and the mark that hides them until then. The word
// file's reader needs them as well as the rules: it keeps only terms the board can play and the word bar holds.
#pragma once

#include <string_view>

namespace noosle {

inline constexpr char hiddenMark = '_';

// The letter board's letters, in its order.
inline constexpr std::string_view boardLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Only A-Z have a button; any other character can never be guessed, so it shows like a blank.
constexpr bool hasButton(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr bool hasGuessableLetter(std::string_view word) {
    for (const char c : word) {
        if (hasButton(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace noosle
