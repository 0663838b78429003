// The four highscore tables and the score file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace noosle {

struct ScoreEntry {
    std::string name;
    int points = 0;

    bool operator==(const ScoreEntry&) const = default;
};

constexpr int firstRankedMode = 2;
constexpr int lastRankedMode = 5;
constexpr int ranks = 5;
// [mode 0..5][rank 0..5]; modes 2..5 and ranks 1..5 are used.
using ScoreTables = std::array<std::array<ScoreEntry, ranks + 1>, lastRankedMode + 1>;
extern ScoreTables highscores;

void loadScores();
// Writes the tables under a lock, after taking in what other games wrote meanwhile. A result that could not
// be written stays in memory and is tried again at every later save.
void saveScores();
void saveUnsavedScores();  // at shutdown: only when a result is still waiting
bool qualifiesForHighscore(int points, int mode);
void insertScore(const std::string& name, int points, int mode);
void resetScores();

// The score file's bytes into tables, and tables into the file's bytes (24 lines, CR LF).
ScoreTables parseScores(std::string_view bytes);
std::string formatScores(const ScoreTables& tables);
std::string scoreFilePath();

}  // namespace noosle
