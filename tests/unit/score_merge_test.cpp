/*
 * Checks that merging two saves of a score file keeps what each of them changed against their
 * common starting file. Most cases run through one table of entry lists, which a helper turns into
 * the text of a whole score file, so that merged and expected results are compared as text. A last
 * test feeds hand-written file text and parses the result, to show that the tables do not mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "files/highscores.h"
#include "files/score_merge.h"

namespace noosle {
namespace {

using Entries = std::vector<std::pair<std::string, int>>;

constexpr int deathMatch = 2;

// A score file whose DeathMatch table holds the entries, the other tables empty.
std::string scoreFile(const Entries& entries) {
    // Places the entries do not fill keep their default, which is how the expected files get their
    // blank rows. The loop checks no bound, so a case must not list more entries than a table has
    // places.
    ScoreTables tables;
    ScoreTable& table = tables[findGameMode(deathMatch)->scoreTable];
    for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        table[rank] = ScoreEntry{entries[rank].first, entries[rank].second};
    }
    return formatScores(tables);
}

TEST(ScoreMerge, WhatOneSaveChangedIsDoneToWhatTheOtherWrote) {
    const Entries start = {{"Eva", 10}, {"Jan", 8}, {"Kim", 3}, {"Lea", 2}, {"Max", 1}};
    // A full table, so each new result pushes the lowest out: in "two results" Ann and Bob with 6
    // each leave no place for Lea and Max.
    const struct {
        const char* what;
        Entries base, ours, theirs, merged;
    } cases[] = {
        {"nothing crossed", start, {{"Eva", 10}, {"Jan", 8}, {"Ann", 6}, {"Kim", 3}, {"Lea", 2}}, start,
         {{"Eva", 10}, {"Jan", 8}, {"Ann", 6}, {"Kim", 3}, {"Lea", 2}}},
        // Of equal points the entry already in the file stands higher, as for a result placed on the desktop.
        {"two results", start, {{"Eva", 10}, {"Jan", 8}, {"Ann", 6}, {"Kim", 3}, {"Lea", 2}},
         {{"Eva", 10}, {"Jan", 8}, {"Bob", 6}, {"Kim", 3}, {"Lea", 2}},
         {{"Eva", 10}, {"Jan", 8}, {"Bob", 6}, {"Ann", 6}, {"Kim", 3}}},
        {"a name typed on", {{"Eva", 10}, {"Te", 6}, {"Kim", 3}, {"Lea", 2}, {"Max", 1}},
         {{"Eva", 10}, {"Tes", 6}, {"Kim", 3}, {"Lea", 2}, {"Max", 1}},
         {{"Eva", 10}, {"Te", 6}, {"Bob", 5}, {"Kim", 3}, {"Lea", 2}},
         {{"Eva", 10}, {"Tes", 6}, {"Bob", 5}, {"Kim", 3}, {"Lea", 2}}},
        {"ours pushed two out", start, {{"Ann", 20}, {"Eva", 10}, {"Ann", 9}, {"Jan", 8}, {"Kim", 3}},
         {{"Eva", 10}, {"Jan", 8}, {"Bob", 4}, {"Kim", 3}, {"Lea", 2}},
         {{"Ann", 20}, {"Eva", 10}, {"Ann", 9}, {"Jan", 8}, {"Bob", 4}}},
        {"the same name and points twice", start, {{"Eva", 10}, {"Jan", 8}, {"Tom", 6}, {"Kim", 3}, {"Lea", 2}},
         {{"Eva", 10}, {"Jan", 8}, {"Tom", 6}, {"Kim", 3}, {"Lea", 2}},
         {{"Eva", 10}, {"Jan", 8}, {"Tom", 6}, {"Tom", 6}, {"Kim", 3}}},
        {"into tables never written", {}, {{"Ann", 4}}, {{"Bob", 5}}, {{"Bob", 5}, {"Ann", 4}, {"", 0}, {"", 0}, {"", 0}}},
        {"ours below theirs", start, {{"Eva", 10}, {"Jan", 8}, {"Kim", 3}, {"Ann", 3}, {"Lea", 2}},
         {{"Bob", 50}, {"Bo", 40}, {"B", 30}, {"Eva", 10}, {"Jan", 8}},
         {{"Bob", 50}, {"Bo", 40}, {"B", 30}, {"Eva", 10}, {"Jan", 8}}},
    };
    // The merge is given base, ours, theirs in that order; swapping the last two would turn round
    // the order of equal points.
    for (const auto& c : cases) {
        EXPECT_EQ(mergeScoreFiles(scoreFile(c.base), scoreFile(c.ours), scoreFile(c.theirs)), scoreFile(c.merged))
            << c.what;
    }
}

// Results of different modes meet in different tables: each keeps its own.
TEST(ScoreMerge, EachTableOnItsOwn) {
    // Four blank rows, which with the row written before them make up the five of a table.
    const std::string empty = "\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n";
    const std::string ours = "[SpielModus = 2]\r\n\"\",0\r\n" + empty + "[SpielModus = 3]\r\n\"Ann\",7\r\n" + empty;
    const std::string theirs = "[SpielModus = 2]\r\n\"Bob\",9\r\n" + empty + "[SpielModus = 3]\r\n\"\",0\r\n" + empty;
    // With an empty base, Bob's 9 and Ann's 7 both count as new.
    const ScoreTables merged = parseScores(mergeScoreFiles("", ours, theirs));
    EXPECT_EQ(merged[findGameMode(2)->scoreTable][0], (ScoreEntry{"Bob", 9}));
    EXPECT_EQ(merged[findGameMode(3)->scoreTable][0], (ScoreEntry{"Ann", 7}));
    EXPECT_EQ(merged[findGameMode(5)->scoreTable][0], (ScoreEntry{"", 0}));
}

}  // namespace
}  // namespace noosle
