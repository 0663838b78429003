#include "files/highscores.h"

#include <cstdio>

#include "files/item_reader.h"
#include "files/safe_file.h"
#include "files/save_folder.h"
#include "files/stored_file.h"
#include "platform/player_texts.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr std::string_view lineEnd = "\r\n";

// False when the result finds no place: it is below every entry, or equal to the last one.
bool placeScore(ScoreTables& tables, const UnsavedScore& result) {
    ScoreTable& table = tables[findGameMode(result.mode)->scoreTable];
    std::size_t place = 0;
    while (place < table.size() && table[place].points >= result.points) {
        ++place;
    }
    if (place == table.size()) {
        return false;
    }
    for (std::size_t rank = table.size() - 1; rank > place; --rank) {
        table[rank] = table[rank - 1];
    }
    table[place] = ScoreEntry{result.name, result.points};
    return true;
}

ScoreTables withUnsaved(ScoreTables tables, const std::vector<UnsavedScore>& unsaved) {
    for (const UnsavedScore& result : unsaved) {
        placeScore(tables, result);
    }
    return tables;
}

}  // namespace

std::string scoreFilePath(const SaveFolder& folder) { return folder.file("score.dat"); }

ScoreTables parseScores(std::string_view bytes) {
    ScoreTables tables;
    ItemReader reader(bytes);
    for (const GameMode& mode : gameModes) {
        if (!mode.hasTable()) {
            continue;
        }
        reader.readText();  // the header: the tables go by their place in the file
        for (ScoreEntry& entry : tables[mode.scoreTable]) {
            entry.name = reader.readText();
            entry.points = reader.readInteger();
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
        for (const ScoreEntry& entry : tables[mode.scoreTable]) {
            out += quoted(entry.name) + "," + std::to_string(entry.points);
            out += lineEnd;
        }
    }
    return out;
}

void loadScores(Scores& scores, const SaveFolder& folder) {
    scores.tables = withUnsaved(parseScores(readWholeFile(scoreFilePath(folder))), scores.unsaved);
}

// Another game may have written the file since it was read: its entries are taken in, and this game's
// unsaved results are placed into the table as it now stands. The lock keeps two games from doing so at once.
void saveScores(Scores& scores, const SaveFolder& folder) {
    const std::string path = scoreFilePath(folder);
    if (path.empty()) {
        return;  // no folder to keep files in; said once at start-up
    }
    const ExclusiveLock lock(path + ".lock");
    std::string bytes;
    // Without a file to read, the tables in memory (which hold the unsaved results) are the whole truth.
    if (readRegularFile(path, largestStoredFile, bytes)) {
        scores.tables = withUnsaved(parseScores(bytes), scores.unsaved);
    }
    std::string why;
    if (saveStoredFile(path, formatScores(scores.tables), why, folder.calls)) {
        scores.unsaved.clear();
        return;
    }
    if (!scores.unsaved.empty()) {
        std::fputs(filled(utf8Text(Text::errorScoresNotSaved), {path, why}).c_str(), stderr);
    }
}

void saveUnsavedScores(Scores& scores, const SaveFolder& folder) {
    if (!scores.unsaved.empty()) {
        saveScores(scores, folder);
    }
}

// Only what insertScore really places qualifies: a result equal to the last place would be promised a place
// and then get none.
bool entersTable(const ScoreTables& tables, int points, int mode) {
    return hasScoreTable(mode) && points > tables[findGameMode(mode)->scoreTable].back().points;
}

void insertScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode) {
    if (!hasScoreTable(mode)) {
        return;
    }
    // Stored as the file will hold it, so the table on screen and the one read back are the same.
    const std::string stored = quoted(name);
    const UnsavedScore result{stored.substr(1, stored.size() - 2), points, mode};
    if (!placeScore(scores.tables, result)) {
        return;
    }
    scores.unsaved.push_back(result);
    saveScores(scores, folder);
}

}  // namespace noosle
