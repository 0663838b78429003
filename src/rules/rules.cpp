#include "rules/rules.h"

#include "rules/game_state.h"
#include "screens/letter_board.h"
#include "platform/platform.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"
#include "draw/text.h"

namespace noosle {

std::vector<std::string> jokerCandidates(1);

namespace {

constexpr char hiddenMark = '_';

void advanceLatch(int& latch) {
    if (latch < 2) {
        ++latch;
    }
}

// The first letter button whose caption is this character, 0 for none.
int buttonOf(char c) {
    for (int i = 1; i <= letterCount; ++i) {
        const std::string& caption = letterBoard[static_cast<std::size_t>(i)].caption;
        if (caption.size() == 1 && lowerLetter(caption[0]) == lowerLetter(c)) {
            return i;
        }
    }
    return 0;
}

void setJokerUsed(int widget) {
    if (widget < static_cast<int>(menuWidgets.size())) {
        menuWidgets[static_cast<std::size_t>(widget)].inactive = 1;
    }
}

// Draws one candidate; the list must not be empty.
char drawCandidate() {
    const int m = static_cast<int>(jokerCandidates.size()) - 1;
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

void buildDisplay() {
    std::string display;
    display.reserve(gameState.word.size());
    for (const char c : gameState.word) {
        if (containsLetter(gameState.guessed, c)) {
            display += c;
        } else if (c == ' ') {
            display += ' ';
        } else {
            display += hiddenMark;
        }
    }
    gameState.display = display;
}

int wordComplete(std::string_view display) {
    return display.find(hiddenMark) == std::string_view::npos ? 1 : 0;
}

void checkRoundEnd() {
    if (wordComplete(gameState.display) == 1) {
        advanceLatch(gameState.won);
        if (gameState.won == 1) {
            dialogOpening = 1;
            gameState.score += roundScore();
        }
    }
    if (gameState.stage >= fullGallows) {
        advanceLatch(gameState.lost);
        if (gameState.lost == 1) {
            dialogOpening = 1;
        }
    }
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
    const int score = gameState.score;
    return std::to_string(score) + ((score == 1 || score == -1) ? " Punkt" : " Punkte");
}

void useLetterJoker() {
    jokerCandidates.assign(1, std::string{});
    for (const char c : gameState.word) {
        if (!containsLetter(gameState.guessed, c)) {
            jokerCandidates.emplace_back(1, c);
        }
    }
    if (jokerCandidates.size() == 1) {
        return;
    }
    const int button = buttonOf(drawCandidate());
    if (button == 0) {
        return;  // a blank or another character without a button: the joker stays available
    }
    LetterButton& b = letterBoard[static_cast<std::size_t>(button)];
    b.available = 0;
    setJokerUsed(letterJokerWidget);
    gameState.guessed += lowerAscii(b.caption);
}

void useExclusionJoker() {
    jokerCandidates.assign(1, std::string{});
    for (const char c : gameState.absentLetters) {
        if (!containsLetter(gameState.guessed, c)) {
            jokerCandidates.emplace_back(1, lowerLetter(c));
        }
    }
    // Every absent letter already guessed: nothing to remove, and the joker stays available.
    if (jokerCandidates.size() == 1) {
        return;
    }
    const int button = buttonOf(drawCandidate());
    if (button == 0) {
        return;
    }
    letterBoard[static_cast<std::size_t>(button)].available = 0;
    setJokerUsed(exclusionJokerWidget);
}

void resetRules() { jokerCandidates.assign(1, std::string{}); }

}  // namespace noosle
