// The one record of the game in progress.
#pragma once

#include <string>
#include <string_view>

namespace noosle {

struct GameState {
    std::string playerName;
    int score = 0;
    int won = 0;     // latch: 0 running, 1 in the frame the word became complete, then 2
    int lost = 0;    // latch: 0 running, 1 in the frame the gallows became complete, then 2
    int timeUp = 0;
    int stage = 0;   // gallows picture 0..11
    std::string word;
    std::string display;
    std::string guessed;
    std::string absentLetters;
};

constexpr int fullGallows = 11;

extern GameState gameState;

void resetGameState();

// True while the word is won, lost or the time is up (the board and the menu refuse input then).
bool roundOver();

// Letters compare case-insensitively with the plain ASCII rule; other bytes stay as they are.
char lowerLetter(char c);
bool containsLetter(std::string_view text, char c);

}  // namespace noosle
