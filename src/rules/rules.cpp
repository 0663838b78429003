/*
 * Plays one word on the game's record. Guessed and revealed letters gather in one string, and the
 * display, the completion test, the points and the jokers' candidates are worked out from it
 * afresh at each call. The latches count calls of advanceRoundEnd, so it belongs once in a frame.
 */
#include "rules/rules.h"

#include "platform/platform.h"
#include "platform/player_texts.h"

namespace noosle {

namespace {

// Arrived lasts for one call: Open becomes Arrived, then Held, which stays until wordStarted opens
// the latch again.
void advanceLatch(Latch& latch) {
    if (latch == Latch::Open) {
        latch = Latch::Arrived;
    } else {
        latch = Latch::Held;
    }
}

// Draws one candidate, none from an empty list.
std::optional<char> drawCandidate(const std::string& candidates) {
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The choice counts from 1, hence the minus one. A letter listed twice has two chances.
    return candidates[static_cast<std::size_t>(randomChoice(static_cast<int>(candidates.size())) - 1)];
}

}  // namespace

void guessLetter(GameState& game, std::string_view letter) {
    // A letter guessed before stops here, so repeating a wrong one costs no further picture.
    if (letter.empty() || containsLetter(game.guessed, letter[0])) {
        return;
    }
    game.guessed += letter;
    if (!containsLetter(game.word, letter[0]) && game.stage < fullGallows) {
        ++game.stage;
    }
}

void revealLetter(GameState& game, std::string_view letter) { game.guessed += letter; }

void buildDisplay(GameState& game) {
    std::string display;
    display.reserve(game.word.size());
    for (const char c : game.word) {
        // A character without a button shows from the start, as no guess could uncover it.
        if (containsLetter(game.guessed, c) || !hasButton(c)) {
            display += c;
        } else {
            display += hiddenMark;
        }
    }
    game.display = display;
}

bool wordComplete(std::string_view word, std::string_view guessed) {
    for (const char c : word) {
        if (hasButton(c) && !containsLetter(guessed, c)) {
            return false;
        }
    }
    return true;
}

bool advanceRoundEnd(GameState& game) {
    bool opens = false;
    if (wordComplete(game.word, game.guessed)) {
        advanceLatch(game.won);
        if (game.won == Latch::Arrived) {
            opens = true;
            // Added on arrival only: the word stays complete in later frames, and the points would
            // be added again in each.
            game.score += roundScore(game);
        }
    }
    if (game.stage >= fullGallows) {
        advanceLatch(game.lost);
        if (game.lost == Latch::Arrived) {
            opens = true;
        }
    }
    return opens;
}

// Each distinct letter counts once, whatever its case: two points if the word has it, minus one if
// not. For banana with b, a, n and x guessed, that is 2 * 3 - 1 = 5.
int roundScore(const GameState& game) {
    std::string hits;
    std::string misses;
    for (const char g : game.guessed) {
        const char c = lowerLetter(g);
        std::string& set = containsLetter(game.word, c) ? hits : misses;
        if (set.find(c) == std::string::npos) {
            set += c;
        }
    }
    return 2 * static_cast<int>(hits.size()) - static_cast<int>(misses.size());
}

std::string formatPoints(const GameState& game) { return shownCount(Text::score, game.score); }

std::string letterJokerCandidates(const GameState& game) {
    // Only a letter with a button can be revealed: a drawn blank, hyphen or digit would show nothing
    // and leave the player clicking a joker that answers but never acts.
    std::string candidates;
    for (const char c : game.word) {
        if (hasButton(c) && !containsLetter(game.guessed, c)) {
            candidates += c;
        }
    }
    return candidates;
}

std::string exclusionJokerCandidates(const GameState& game) {
    std::string candidates;
    // The absent letters are fixed when the word starts, so those guessed since are left out here.
    for (const char c : game.absentLetters) {
        if (!containsLetter(game.guessed, c)) {
            candidates += lowerLetter(c);
        }
    }
    return candidates;
}

std::optional<char> drawLetterJoker(const GameState& game) { return drawCandidate(letterJokerCandidates(game)); }

// Every absent letter already guessed: nothing to remove, and the joker stays available.
std::optional<char> drawExclusionJoker(const GameState& game) {
    return drawCandidate(exclusionJokerCandidates(game));
}

}  // namespace noosle
