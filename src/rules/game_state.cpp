#include "rules/game_state.h"

namespace noosle {

GameState gameState;

void resetGameState() { gameState = GameState{}; }

bool roundOver() { return gameState.won != 0 || gameState.lost != 0 || gameState.timeUp != 0; }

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
