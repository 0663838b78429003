// The one record of the game in progress.
#pragma once

#include <string>
#include <string_view>

namespace noosle {

// How a word's end is latched: in the frame it came (the message box opens then), and every frame after.
enum class Latch { Open, Arrived, Held };

struct GameState {
    std::string playerName;
    int score = 0;
    Latch won = Latch::Open;   // the word became complete
    Latch lost = Latch::Open;  // the gallows became complete
    bool timeUp = false;
    int stage = 0;   // gallows picture 0..11
    std::string word;
    std::string display;
    std::string guessed;
    std::string absentLetters;
};

constexpr int fullGallows = 11;

// True while the word is won, lost or the time is up (the board and the menu refuse input then).
bool roundOver(const GameState& game);

// Letters compare case-insensitively with the plain ASCII rule; other bytes stay as they are.
char lowerLetter(char c);
bool containsLetter(std::string_view text, char c);

}  // namespace noosle
