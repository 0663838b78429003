#include "files/highscores.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "files/item_reader.h"
#include "files/safe_file.h"
#include "files/save_folder.h"
#include "files/stored_file.h"
#include "platform/player_texts.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr std::string_view lineEnd = "\r\n";

const ScoreTable& tableOf(const ScoreTables& tables, int mode) { return tables[findGameMode(mode)->scoreTable]; }
ScoreTable& tableOf(ScoreTables& tables, int mode) { return tables[findGameMode(mode)->scoreTable]; }

// The first rank below every entry of as many points or more; ranks when there is none.
int placeFor(const ScoreTable& table, int points) {
    int place = 0;
    while (place < ranks && table[place].points >= points) {
        ++place;
    }
    return place;
}

int firstTie(const ScoreTable& table, int points) {
    int rank = 0;
    while (rank < ranks && table[rank].points > points) {
        ++rank;
    }
    return rank;
}

// Where the file holds this game's result as its last save there left it: by its place among its equals,
// else by its name among them, since a save that crossed this game's without knowing of it (another browser
// tab's, merged with it) may have placed equal results above it. None when it is not there: pushed out by
// better results, or the file was replaced since. A place another of this game's results holds is not its.
std::optional<int> findInFile(const ScoreTable& table, const OwnScore& result, const std::vector<int>& taken) {
    if (!result.stored) {
        return std::nullopt;
    }
    const auto holds = [&](int rank) {
        return table[rank].points == result.points && table[rank].name == *result.stored &&
               std::find(taken.begin(), taken.end(), rank) == taken.end();
    };
    const int first = firstTie(table, result.points);
    const int rank = first + result.tiesAbove;
    if (rank < ranks && holds(rank)) {
        return rank;
    }
    for (int tie = first; tie < ranks && table[tie].points == result.points; ++tie) {
        if (holds(tie)) {
            return tie;
        }
    }
    return std::nullopt;
}

bool sameTable(const OwnScore& a, const OwnScore& b) {
    return findGameMode(a.mode)->scoreTable == findGameMode(b.mode)->scoreTable;
}

// The result takes its place, below its equals; the entries below move down, this game's own with them, and
// the last is dropped. A result below every entry, or equal to the last, finds no place.
void placeOwn(ScoreTables& tables, std::vector<OwnScore>& own, OwnScore& result) {
    ScoreTable& table = tableOf(tables, result.mode);
    const int place = placeFor(table, result.points);
    result.rank.reset();
    if (place == ranks) {
        return;
    }
    for (int rank = ranks - 1; rank > place; --rank) {
        table[rank] = table[rank - 1];
    }
    table[place] = ScoreEntry{result.name, result.points};
    for (OwnScore& other : own) {
        if (other.rank && sameTable(other, result) && *other.rank >= place) {
            other.rank = *other.rank + 1 < ranks ? std::optional<int>(*other.rank + 1) : std::nullopt;
        }
    }
    result.rank = place;
}

// The file's tables with this game's own results: each the file holds takes its name as it stands now, the
// others are placed, in the order they were reached.
ScoreTables withOwn(const ScoreTables& file, std::vector<OwnScore>& own) {
    ScoreTables tables = file;
    std::vector<std::vector<int>> taken(tables.size());
    for (OwnScore& result : own) {
        std::vector<int>& takenHere = taken[findGameMode(result.mode)->scoreTable];
        result.rank = findInFile(tableOf(file, result.mode), result, takenHere);
        if (result.rank) {
            takenHere.push_back(*result.rank);
            tableOf(tables, result.mode)[*result.rank].name = result.name;
        }
    }
    for (OwnScore& result : own) {
        if (!result.rank) {
            placeOwn(tables, own, result);
        }
    }
    return tables;
}

// A result in the table whose name the file does not hold yet.
bool waiting(const OwnScore& result) { return result.rank && result.stored != result.name; }

// The file now holds the tables: a finished result is done with, a held one is found there by its name.
void settleSaved(Scores& scores) {
    scores.file = scores.tables;
    std::erase_if(scores.own, [](const OwnScore& result) { return !result.held; });
    for (OwnScore& result : scores.own) {
        if (result.rank) {
            result.stored = result.name;
            result.tiesAbove = *result.rank - firstTie(tableOf(scores.tables, result.mode), result.points);
        } else {
            result.stored.reset();
        }
    }
}

OwnScore* heldScore(Scores& scores) {
    const auto held = std::find_if(scores.own.begin(), scores.own.end(), [](const OwnScore& r) { return r.held; });
    return held == scores.own.end() ? nullptr : &*held;
}

// As the file will hold it, so the table on screen and the one read back are the same.
std::string storedForm(const std::string& name) {
    const std::string stored = quoted(name);
    return stored.substr(1, stored.size() - 2);
}

OwnScore newResult(const std::string& name, int points, int mode, bool held) {
    OwnScore result;
    result.mode = mode;
    result.points = points;
    result.name = storedForm(name);
    result.held = held;
    return result;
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

// A file that cannot be read now (gone, a folder in its place, no right to read it) leaves the tables as last
// read or written: the next save writes them back.
void loadScores(Scores& scores, const SaveFolder& folder) {
    std::string bytes;
    if (readRegularFile(scoreFilePath(folder), largestStoredFile, bytes)) {
        scores.file = parseScores(bytes);
    }
    scores.tables = withOwn(scores.file, scores.own);
}

// Another game may have written the file since it was read: its entries are taken in, and this game's own
// results are found again in the table as it now stands, or placed into it. The lock keeps two games from
// doing so at once.
void saveScores(Scores& scores, const SaveFolder& folder) {
    const std::string path = scoreFilePath(folder);
    if (path.empty()) {
        scores.tables = withOwn(scores.file, scores.own);
        return;  // no folder to keep files in; said once at start-up
    }
    const ExclusiveLock lock(path + ".lock");
    std::string bytes;
    // Without a file to read, the tables as last read or written are the whole truth.
    if (readRegularFile(path, largestStoredFile, bytes)) {
        scores.file = parseScores(bytes);
    }
    scores.tables = withOwn(scores.file, scores.own);
    std::string why;
    if (saveStoredFile(path, formatScores(scores.tables), why, folder.calls)) {
        settleSaved(scores);
        scores.failing = false;
        return;
    }
    // Said once while saves keep failing: the name being typed would say it at every key.
    if (!scores.failing && std::any_of(scores.own.begin(), scores.own.end(), waiting)) {
        std::fputs(filled(utf8Text(Text::errorScoresNotSaved), {path, why}).c_str(), stderr);
        scores.failing = true;
    }
}

void saveUnsavedScores(Scores& scores, const SaveFolder& folder) {
    if (std::any_of(scores.own.begin(), scores.own.end(), waiting)) {
        saveScores(scores, folder);
    }
}

// Only what insertScore really places qualifies: a result equal to the last place would be promised a place
// and then get none.
bool entersTable(const ScoreTables& tables, int points, int mode) {
    return hasScoreTable(mode) && points > tables[findGameMode(mode)->scoreTable].back().points;
}

void insertScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode) {
    if (!entersTable(scores.tables, points, mode)) {
        return;
    }
    scores.own.push_back(newResult(name, points, mode, false));
    saveScores(scores, folder);
}

bool holdScore(Scores& scores, const SaveFolder& folder, const std::string& name, int points, int mode) {
    if (!hasScoreTable(mode)) {
        return false;
    }
    releaseHeldScore(scores, folder);  // one result is held at a time
    scores.own.push_back(newResult(name, points, mode, true));
    saveScores(scores, folder);
    const OwnScore* held = heldScore(scores);
    if (held->rank) {
        return true;
    }
    std::erase_if(scores.own, [](const OwnScore& result) { return result.held; });
    return false;
}

void renameHeldScore(Scores& scores, const SaveFolder& folder, const std::string& name) {
    OwnScore* held = heldScore(scores);
    if (held == nullptr || held->name == storedForm(name)) {
        return;
    }
    held->name = storedForm(name);
    saveScores(scores, folder);
}

void releaseHeldScore(Scores& scores, const SaveFolder& folder) {
    OwnScore* held = heldScore(scores);
    if (held == nullptr) {
        return;
    }
    held->held = false;
    if (waiting(*held)) {
        saveScores(scores, folder);
    } else {
        std::erase_if(scores.own, [](const OwnScore& result) { return !result.held && !waiting(result); });
    }
}

bool holdsScore(const Scores& scores) {
    return std::any_of(scores.own.begin(), scores.own.end(), [](const OwnScore& result) { return result.held; });
}

}  // namespace noosle
