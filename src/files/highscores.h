// The four highscore tables and the score file.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/game_modes.h"

namespace noosle {

struct ScoreEntry {
    std::string name;
    int points = 0;

    bool operator==(const ScoreEntry&) const = default;
};

constexpr int ranks = 5;
// [table][rank]: a mode's table by its scoreTable, ranks 1..5. Entry 0 of each list stays spare on purpose,
// so that a rank and a table are the numbers the player and the score file use.
using ScoreTables = std::array<std::array<ScoreEntry, ranks + 1>, lastScoreTable() + 1>;
extern ScoreTables highscores;

void loadScores();
// Writes the tables under a lock, after taking in what other games wrote meanwhile. A result that could not
// be written stays in memory and is tried again at every later save.
void saveScores();
void saveUnsavedScores();  // at shutdown: only when a result is still waiting
// A result enters a mode's table when the mode keeps one and the result beats its last place; a tie stays out.
bool entersTable(const ScoreTables& tables, int points, int mode);
bool qualifiesForHighscore(int points, int mode);  // against the tables in memory
void insertScore(const std::string& name, int points, int mode);
void resetScores();

// The score file's bytes into tables, and tables into the file's bytes (24 lines, CR LF).
ScoreTables parseScores(std::string_view bytes);
std::string formatScores(const ScoreTables& tables);
std::string scoreFilePath();

}  // namespace noosle
