// The four highscore tables and the score file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_modes.h"
#include "files/save_folder.h"

namespace noosle {

struct ScoreEntry {
    std::string name;
    int points = 0;

    bool operator==(const ScoreEntry&) const = default;
};

constexpr int ranks = 5;
// [table][rank]: a mode's table by its scoreTable, the number the score file's headers use; the first place
// at rank 0.
using ScoreTable = std::array<ScoreEntry, ranks>;
using ScoreTables = std::array<ScoreTable, lastScoreTable() + 1>;

struct UnsavedScore {
    std::string name;
    int points = 0;
    int mode = 0;
};

// The tables as this game knows them, and its own results not yet in the file.
struct Scores {
    ScoreTables tables;
    std::vector<UnsavedScore> unsaved;
};

// The file's tables, with this game's unsaved results placed in them.
void loadScores(Scores& scores, const SaveFolder& folder);
// Writes the tables under a lock, after taking in what other games wrote meanwhile. A result that could not
// be written stays in memory and is tried again at every later save.
void saveScores(Scores& scores, const SaveFolder& folder);
void saveUnsavedScores(Scores& scores, const SaveFolder& folder);  // at shutdown: only when a result is waiting
// A result enters a mode's table when the mode keeps one and the result beats its last place; a tie stays out.
bool entersTable(const ScoreTables& tables, int points, int mode);
// Places the result and saves the tables at once.
void insertScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode);

// The score file's bytes into tables, and tables into the file's bytes (24 lines, CR LF).
ScoreTables parseScores(std::string_view bytes);
std::string formatScores(const ScoreTables& tables);
std::string scoreFilePath(const SaveFolder& folder);

}  // namespace noosle
