/*
 * Tells whether the word of a GameState has ended, and compares letters by lowering both sides
 * first, so that bytes outside A-Z match only themselves.
 */
#include "rules/game_state.h"

namespace noosle {

bool roundOver(const GameState& game) {
    return game.won != Latch::Open || game.lost != Latch::Open || game.timeUp;
}

char lowerLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool containsLetter(std::string_view text, char c) {
    const char wanted = lowerLetter(c);
    for (const char t : text) {
        if (lowerLetter(t) == wanted) {
            return true;
        }
    }
    return false;
}

}  // namespace noosle
