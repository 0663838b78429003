/*
 * Answers questions about a game without changing it: how the word ended, which letters are open,
 * what the word scores and what the jokers may draw. The moves call these functions and do the
 * changing themselves. Letters are compared through containsLetter, so the case of the word and of
 * the guesses does not matter.
 */
#include "rules/game.h"

#include "base/letters.h"

namespace noosle {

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

Ending ending(const Game& game) {
    const GameMode& mode = game.mode;
    if (game.won != Latch::Open) {
        return {WordEnd::Solved, AfterWord::NextWord};
    }
    if (game.timeUp) {
        return {WordEnd::TimeUp, AfterWord::GameOverForTable};
    }
    if (game.lost != Latch::Open) {
        // Against the clock a full gallows costs only the word and play goes on; without a clock
        // it ends the game, at the table if the mode has one.
        if (mode.timed()) {
            return {WordEnd::Lost, AfterWord::NextWord};
        }
        return {WordEnd::Lost, mode.hasTable() ? AfterWord::GameOverForTable : AfterWord::GameOver};
    }
    return {};
}

bool roundOver(const Game& game) {
    return game.won != Latch::Open || game.lost != Latch::Open || game.timeUp;
}

bool letterOpen(const Game& game, char letter) {
    return !containsLetter(game.guessed, letter) && !containsLetter(game.excluded, letter);
}

std::string absentLetters(std::string_view word) {
    std::string absent;
    for (const char letter : boardLetters) {
        if (!containsLetter(word, letter)) {
            absent += letter;
        }
    }
    return absent;
}

bool wordComplete(std::string_view word, std::string_view guessed) {
    for (const char c : word) {
        // A character without a button can't be guessed, so it doesn't hold the word open. A word
        // with no such letters left, even an empty one, is complete.
        if (hasButton(c) && !containsLetter(guessed, c)) {
            return false;
        }
    }
    return true;
}

int wordScore(const Game& game) {
    std::string hits;
    std::string misses;
    for (const char g : game.guessed) {
        const char c = lowerLetter(g);
        // For "Anna" with "anx" guessed, the hits are a and n and the miss is x: 2 * 2 - 1 = 3. A
        // letter the joker revealed is in guessed too and counts as a hit. Many misses can make
        // the result negative.
        std::string& set = containsLetter(game.word, c) ? hits : misses;
        if (set.find(c) == std::string::npos) {
            set += c;
        }
    }
    return 2 * static_cast<int>(hits.size()) - static_cast<int>(misses.size());
}

std::string letterJokerCandidates(const Game& game) {
    // Only a letter with a button can be revealed: a drawn blank, hyphen or digit would show nothing
    // and leave the player clicking a joker that answers but never acts.
    std::string candidates;
    // Repeated letters stay in, so they are drawn more often: "Anna" with n guessed gives "Aa".
    for (const char c : game.word) {
        if (hasButton(c) && !containsLetter(game.guessed, c)) {
            candidates += c;
        }
    }
    return candidates;
}

std::string exclusionJokerCandidates(const Game& game) {
    std::string candidates;
    for (const char c : absentLetters(game.word)) {
        if (!containsLetter(game.guessed, c)) {
            candidates += lowerLetter(c);
        }
    }
    return candidates;
}

}  // namespace noosle
