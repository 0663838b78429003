#include "rules/rules.h"

#include "platform/platform.h"
#include "platform/player_texts.h"
#include "rules/game_state.h"

namespace noosle {

std::vector<std::string> jokerCandidates(1);

namespace {

void advanceLatch(int& latch) {
    if (latch < 2) {
        ++latch;
    }
}

// Draws one candidate, none from an empty list.
std::optional<char> drawCandidate() {
    const int m = static_cast<int>(jokerCandidates.size()) - 1;
    if (m == 0) {
        return std::nullopt;
    }
    return jokerCandidates[static_cast<std::size_t>(randomChoice(m))][0];
}

}  // namespace

void guessLetter(std::string_view letter) {
    if (letter.empty() || containsLetter(gameState.guessed, letter[0])) {
        return;
    }
    gameState.guessed += letter;
    if (!containsLetter(gameState.word, letter[0]) && gameState.stage < fullGallows) {
        ++gameState.stage;
    }
}

void revealLetter(std::string_view letter) { gameState.guessed += letter; }

void buildDisplay() {
    std::string display;
    display.reserve(gameState.word.size());
    for (const char c : gameState.word) {
        if (containsLetter(gameState.guessed, c) || !hasButton(c)) {
            display += c;
        } else {
            display += hiddenMark;
        }
    }
    gameState.display = display;
}

int wordComplete(std::string_view word, std::string_view guessed) {
    for (const char c : word) {
        if (hasButton(c) && !containsLetter(guessed, c)) {
            return 0;
        }
    }
    return 1;
}

bool advanceRoundEnd() {
    bool opens = false;
    if (wordComplete(gameState.word, gameState.guessed) == 1) {
        advanceLatch(gameState.won);
        if (gameState.won == 1) {
            opens = true;
            gameState.score += roundScore();
        }
    }
    if (gameState.stage >= fullGallows) {
        advanceLatch(gameState.lost);
        if (gameState.lost == 1) {
            opens = true;
        }
    }
    return opens;
}

int roundScore() {
    std::string hits;
    std::string misses;
    for (const char g : gameState.guessed) {
        const char c = lowerLetter(g);
        std::string& set = containsLetter(gameState.word, c) ? hits : misses;
        if (set.find(c) == std::string::npos) {
            set += c;
        }
    }
    return 2 * static_cast<int>(hits.size()) - static_cast<int>(misses.size());
}

std::string formatPoints() {
    return shownCount(Text::score, gameState.score);
}

std::optional<char> drawLetterJoker() {
    jokerCandidates.assign(1, std::string{});
    // Only a letter with a button can be revealed: a drawn blank, hyphen or digit would show nothing
    // and leave the player clicking a joker that answers but never acts.
    for (const char c : gameState.word) {
        if (hasButton(c) && !containsLetter(gameState.guessed, c)) {
            jokerCandidates.emplace_back(1, c);
        }
    }
    return drawCandidate();
}

std::optional<char> drawExclusionJoker() {
    jokerCandidates.assign(1, std::string{});
    for (const char c : gameState.absentLetters) {
        if (!containsLetter(gameState.guessed, c)) {
            jokerCandidates.emplace_back(1, lowerLetter(c));
        }
    }
    // Every absent letter already guessed: nothing to remove, and the joker stays available.
    return drawCandidate();
}

void resetRules() { jokerCandidates.assign(1, std::string{}); }

}  // namespace noosle
