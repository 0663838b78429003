#include "files/highscores.h"

#include "base/resources.h"
#include "files/item_reader.h"
#include "files/safe_file.h"
#include "files/save_folder.h"

namespace noosle {

ScoreTables highscores;

namespace {

constexpr std::string_view lineEnd = "\r\n";

}  // namespace

std::string scoreFilePath() { return saveFolder() + "/score.dat"; }

ScoreTables parseScores(std::string_view bytes) {
    ScoreTables tables;
    ItemReader reader(bytes);
    for (const GameMode& mode : gameModes) {
        if (!mode.hasTable()) {
            continue;
        }
        reader.readText();  // the header: the tables go by their place in the file
        for (int rank = 1; rank <= ranks; ++rank) {
            tables[mode.scoreTable][rank].name = reader.readText();
            tables[mode.scoreTable][rank].points = reader.readInteger();
        }
    }
    return tables;
}

std::string formatScores(const ScoreTables& tables) {
    std::string out;
    for (const GameMode& mode : gameModes) {
        if (!mode.hasTable()) {
            continue;
        }
        out += "[SpielModus = " + std::to_string(mode.number) + "]";
        out += lineEnd;
        for (int rank = 1; rank <= ranks; ++rank) {
            const ScoreEntry& entry = tables[mode.scoreTable][rank];
            out += quoted(entry.name) + "," + std::to_string(entry.points);
            out += lineEnd;
        }
    }
    return out;
}

void loadScores() { highscores = parseScores(readWholeFile(scoreFilePath())); }

void saveScores() { writeFileSafely(scoreFilePath(), formatScores(highscores)); }

// Only what insertScore really places qualifies: a result equal to rank 5 would be promised a place
// and then get none.
bool qualifiesForHighscore(int points, int mode) {
    return hasScoreTable(mode) && points > highscores[findGameMode(mode)->scoreTable][ranks].points;
}

void insertScore(const std::string& name, int points, int mode) {
    if (!hasScoreTable(mode)) {
        return;
    }
    auto& table = highscores[findGameMode(mode)->scoreTable];
    int place = 1;
    while (place <= ranks && table[place].points >= points) {
        ++place;
    }
    if (place > ranks) {
        return;
    }
    for (int rank = ranks; rank > place; --rank) {
        table[rank] = table[rank - 1];
    }
    // Stored as the file will hold it, so the table on screen and the one read back are the same.
    std::string stored = quoted(name);
    table[place] = ScoreEntry{stored.substr(1, stored.size() - 2), points};
    saveScores();
}

void resetScores() { highscores = ScoreTables{}; }

}  // namespace noosle
