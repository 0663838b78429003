// The four highscore tables and the score file.
#pragma once

#include <array>
#include <string>

namespace noosle {

struct ScoreEntry {
    std::string name;
    int points = 0;
};

constexpr int firstRankedMode = 2;
constexpr int lastRankedMode = 5;
constexpr int ranks = 5;
// [mode 0..5][rank 0..5]; modes 2..5 and ranks 1..5 are used.
extern std::array<std::array<ScoreEntry, ranks + 1>, lastRankedMode + 1> highscores;

void loadScores();
void saveScores();
bool qualifiesForHighscore(int points, int mode);
void insertScore(const std::string& name, int points, int mode);
void resetScores();

}  // namespace noosle
