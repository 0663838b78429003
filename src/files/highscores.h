// The four highscore tables and the score file.
#pragma once

#include <array>
#include <optional>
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

// This game's own result in its table, as the file may not hold it yet: the one whose name is still being
// typed, and one whose save failed.
struct OwnScore {
    int mode = 0;
    int points = 0;
    std::string name;                   // as the table shows it, in the form the file keeps
    std::optional<std::string> stored;  // its name in the file after this game's last save there; none before
    // Entries of equal points above it in the file. Nothing passes it or takes their place while it is in
    // the table (an equal result goes below it, a better one shifts them all), so it is found again by them.
    int tiesAbove = 0;
    std::optional<int> rank;  // where it stands in the tables now; none once better results pushed it out
    bool held = false;        // its name is still being typed
};

// The tables as this game shows them, the file's as it last read or wrote them, and its own results.
struct Scores {
    ScoreTables tables;
    ScoreTables file;
    std::vector<OwnScore> own;
    bool failing = false;  // the last save failed and said so; said again after one has succeeded
};

// The file's tables, with this game's own results placed in them.
void loadScores(Scores& scores, const SaveFolder& folder);
// Writes the tables under a lock, after taking in what other games wrote meanwhile; this game's own results
// are found again there by their place and renamed, or placed. A result that could not be written stays in
// memory and is tried again at every later save.
void saveScores(Scores& scores, const SaveFolder& folder);
void saveUnsavedScores(Scores& scores, const SaveFolder& folder);  // at shutdown: only when a result is waiting
// A result enters a mode's table when the mode keeps one and the result beats its last place; a tie stays out.
bool entersTable(const ScoreTables& tables, int points, int mode);
// Places a finished result and saves the tables at once.
void insertScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode);

// The result of a game whose name is being typed: placed and saved as soon as it qualifies, so that no way
// the program ends loses it. False when it finds no place in the table as the file holds it now; then
// nothing is held.
bool holdScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode);
// The held result takes the name as typed so far, saved at once.
void renameHeldScore(Scores& scores, const SaveFolder& folder, const std::string& name);
// The name is confirmed: the result is no longer held, and saved if it still waits for a save.
void releaseHeldScore(Scores& scores, const SaveFolder& folder);
bool holdsScore(const Scores& scores);

// The score file's bytes into tables, and tables into the file's bytes (24 lines, CR LF).
ScoreTables parseScores(std::string_view bytes);
std::string formatScores(const ScoreTables& tables);
std::string scoreFilePath(const SaveFolder& folder);

}  // namespace noosle
