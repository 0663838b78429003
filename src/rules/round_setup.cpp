/*
 * Builds each new record as a changed copy, so the caller's own stays as it was. The starts of a
 * game and of a later word both go through wordStarted and then clear what else their case needs.
 * The copied display still belongs to the old word until buildDisplay runs.
 */
#include "rules/round_setup.h"

#include <utility>

#include "base/game_modes.h"

namespace noosle {

std::string absentLetters(std::string_view word, std::string_view boardLetters) {
    std::string absent;
    for (const char letter : boardLetters) {
        if (!containsLetter(word, letter)) {
            absent += letter;
        }
    }
    return absent;
}

GameState wordStarted(const GameState& game, std::string word, std::string_view boardLetters) {
    GameState next = game;
    next.guessed.clear();
    // This reads the word, so it must come before the move below.
    next.absentLetters = absentLetters(word, boardLetters);
    next.word = std::move(word);
    next.won = Latch::Open;
    next.lost = Latch::Open;
    next.timeUp = false;
    return next;
}

GameState gameStarted(const GameState& game, std::string word, std::string_view boardLetters) {
    GameState next = wordStarted(game, std::move(word), boardLetters);
    next.stage = 0;
    next.score = 0;
    next.playerName.clear();
    return next;
}

GameState nextWordStarted(const GameState& game, std::string word, std::string_view boardLetters, int mode) {
    GameState next = wordStarted(game, std::move(word), boardLetters);
    if (isTimedMode(mode)) {
        next.stage = 0;
    }
    return next;
}

GameState timeUpFrame(const GameState& game) {
    GameState next = game;
    // Further calls change nothing once fullGallows is reached.
    if (next.timeUp && next.stage < fullGallows) {
        ++next.stage;
    }
    return next;
}

}  // namespace noosle
