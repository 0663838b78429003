/*
 * Checks the score tables from ranking to file text. `insertScore` places a result and saves it,
 * `saveScores` and `loadScores` carry the tables to `score.dat` and back, and `parseScores` and
 * `formatScores` do the text conversion without a file. Modes 2 to 5 have a table of five places,
 * best first, and an unused place is an empty name with 0 points. The fixture gives the tests a
 * program folder, so what one writes to disk can be read back as bytes or loaded again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "files/highscores.h"
#include "files/safe_file.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

class HighscoresTest : public ::testing::Test {
protected:
    std::string scoreFile() const { return readWholeFile(folder.file("data/score.dat")); }
    bool scoreFileExists() const { return std::filesystem::exists(folder.file("data/score.dat")); }

    std::vector<int> pointsOf(int mode) const {
        std::vector<int> out;
        for (int rank = 0; rank < ranks; ++rank) {
            out.push_back(scores.tables[mode][rank].points);
        }
        return out;
    }
    // The table as the game last read it from a file that is gone since.
    void setTable(int mode, const std::vector<std::pair<std::string, int>>& entries) {
        // `entries` must have at least `ranks` elements, as it is indexed without a check.
        for (int rank = 0; rank < ranks; ++rank) {
            scores.file[mode][rank] = ScoreEntry{entries[rank].first, entries[rank].second};
        }
        // Both copies must agree: `file` stands for what was last read from disk, `tables` for
        // what the game shows. Copying all modes also keeps a table set by an earlier call, which
        // lets a test fill modes 2 and 5 in turn.
        scores.tables = scores.file;
    }

    // Declared before `saveFolder`, whose initializer asks it for a path; members are initialized
    // in this order.
    testing::ProgramFolder folder{testing::ProgramFolder::Content::Full};
    SaveFolder saveFolder{folder.file("data")};
    Scores scores;
};

TEST_F(HighscoresTest, InsertPlacesBelowEqualsAndDropsRankFive) {
    const std::vector<std::pair<std::string, int>> table = {{"a", 100}, {"b", 80}, {"c", 50}, {"d", 20}, {"e", 10}};
    // With 100, 80, 50, 20, 10 in the table, a new 50 goes fourth, below the old 50, and pushes
    // out the 10. A 10 merely ties the last place and is refused, while 11 replaces it.
    const struct {
        int points;
        std::vector<int> after;
        bool written;
    } cases[] = {{50, {100, 80, 50, 50, 20}, true}, {5, {100, 80, 50, 20, 10}, false},
                 {10, {100, 80, 50, 20, 10}, false}, {101, {101, 100, 80, 50, 20}, true},
                 {11, {100, 80, 50, 20, 11}, true}};
    for (const auto& c : cases) {
        // Without this, a file from an earlier case would make the existence check below pass for
        // a result that was refused and so must write nothing.
        std::filesystem::remove(folder.file("data/score.dat"));
        setTable(3, table);
        EXPECT_EQ(entersTable(scores.tables, c.points, 3), c.written) << c.points;
        insertScore(scores, saveFolder, "neu", c.points, 3);
        EXPECT_EQ(pointsOf(3), c.after) << c.points;
        EXPECT_EQ(scoreFileExists(), c.written) << c.points;
    }
    // The file from the last case, with 11 in fifth place, is still on disk. It too has "c" third
    // with 50, so the expected order holds whether the insert starts from the file or from memory.
    setTable(3, table);
    insertScore(scores, saveFolder, "neu", 50, 3);
    EXPECT_EQ(scores.tables[3][2].name, "c");  // the one that was there first stands higher
    EXPECT_EQ(scores.tables[3][3].name, "neu");
}

TEST_F(HighscoresTest, FreshTableAndModesWithoutATable) {
    EXPECT_TRUE(entersTable(scores.tables, 10, 2));
    EXPECT_FALSE(entersTable(scores.tables, 0, 2));  // equal to the empty last place: insertScore would place nothing
    insertScore(scores, saveFolder, "Anna", 10, 2);
    EXPECT_EQ(scores.tables[2][0], (ScoreEntry{"Anna", 10}));
    EXPECT_EQ(scores.tables[2][1], (ScoreEntry{"", 0}));
    // These numbers have no table, and 6 and -3 would index outside the tables read here, so the
    // mode has to be checked before it is used as an index.
    for (const int mode : {0, 1, 6, -3}) {
        EXPECT_FALSE(entersTable(scores.tables, 1000, mode));
        insertScore(scores, saveFolder, "x", 1000, mode);  // no table: nothing happens, nothing breaks
    }
    EXPECT_TRUE(entersTable(scores.tables, -1, 4) == false);
}

TEST_F(HighscoresTest, TablesReadBackAsWritten) {
    // Covers what could upset a reader of quoted, comma-separated lines: outer and inner spaces,
    // an empty name, a comma inside the quotes, negative points and a letter of two bytes in
    // UTF-8.
    setTable(2, {{"Anna", 30}, {" Bo b ", 20}, {"", 0}, {"x,y", -4}, {"Jörg", -10}});
    setTable(5, {{"Sag \"Hi\"", 9}, {"", 0}, {"", 0}, {"", 0}, {"", 0}});
    const ScoreTables before = scores.tables;
    saveScores(scores, saveFolder);
    const std::string file = scoreFile();
    // The header has 16 characters, and CR LF makes 18.
    EXPECT_EQ(file.substr(0, 18), "[SpielModus = 2]\r\n");
    // Spans the end of one table and the start of the next, so it also pins that a table never
    // filled is still written, with empty places.
    EXPECT_NE(file.find("\"x,y\",-4\r\n\"J\xC3\xB6rg\",-10\r\n[SpielModus = 3]\r\n\"\",0\r\n"), std::string::npos);
    EXPECT_NE(file.find("[SpielModus = 5]\r\n\"Sag 'Hi'\",9\r\n"), std::string::npos);
    loadScores(scores, saveFolder);
    // Stops at 4 because mode 5 does not come back unchanged: the double quotes in its name were
    // written as single ones, which is checked separately.
    for (int mode = 2; mode <= 4; ++mode) {
        EXPECT_EQ(scores.tables[mode], before[mode]) << mode;
    }
    EXPECT_EQ(scores.tables[5][0].name, "Sag 'Hi'");
}

TEST_F(HighscoresTest, QuoteInAnInsertedNameIsStoredAsTheFileHoldsIt) {
    insertScore(scores, saveFolder, "\"Boss\"", 42, 4);
    EXPECT_EQ(scores.tables[4][0].name, "'Boss'");
    // Taken before loading replaces the tables. Equality afterwards means the name was already
    // converted on insertion, so the player sees no change after a reload.
    const ScoreTables inMemory = scores.tables;
    loadScores(scores, saveFolder);
    EXPECT_EQ(scores.tables, inMemory);
}

TEST(ScoreReader, DamagedShortLfAndCommaFormsReadTheSame) {
    ScoreTables tables;
    tables[2][0] = {"Anna", 30};
    tables[3][1] = {"Bob", -7};
    tables[5][4] = {"Zed", 1};
    const std::string canonical =
        "[SpielModus = 2]\r\n\"Anna\",30\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
        "[SpielModus = 3]\r\n\"\",0\r\n\"Bob\",-7\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
        "[SpielModus = 4]\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
        "[SpielModus = 5]\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"Zed\",1\r\n";
    std::string lfOnly;
    for (const char c : canonical) {
        if (c != '\r') {
            lfOnly.push_back(c);
        }
    }
    std::string damagedHeaders = canonical;
    // The header lines stay in place with unreadable text, so the tables after them must be found
    // by the order of lines and not by the mode number.
    for (const std::string header : {"[SpielModus = 2]", "[SpielModus = 4]"}) {
        damagedHeaders.replace(damagedHeaders.find(header), header.size(), "kaputt");
    }
    std::string commaJoined;
    for (int mode = 2; mode <= 5; ++mode) {
        commaJoined += "[SpielModus = " + std::to_string(mode) + "]\r\n";
        for (int rank = 0; rank < 5; ++rank) {
            // Puts all five entries of a mode on one line, as in `"Anna",30,"",0,` and so on,
            // ended by a bare LF. A comma therefore has to separate entries as well as a name from
            // its points.
            commaJoined += "\"" + tables[mode][rank].name + "\"," + std::to_string(tables[mode][rank].points) +
                           (rank < 4 ? "," : "\n");
        }
    }
    for (const std::string& form : {canonical, lfOnly, damagedHeaders, commaJoined}) {
        EXPECT_EQ(parseScores(form), tables) << form;
        EXPECT_EQ(formatScores(parseScores(form)), canonical);
    }
    // Cut right before the header of mode 3, the text holds the whole table of mode 2; the tables
    // it lacks must read as empty.
    const ScoreTables shortRead = parseScores(canonical.substr(0, canonical.find("[SpielModus = 3]")));
    EXPECT_EQ(shortRead[2], tables[2]);
    EXPECT_EQ(shortRead[3], ScoreTables{}[3]);
    EXPECT_EQ(parseScores(""), ScoreTables{});
}

TEST_F(HighscoresTest, LfFileIsRewrittenInCrLfForm) {
    // The text ends after the header of mode 3, so saving must also fill in that table's entries
    // and the two tables that are absent.
    std::ofstream(folder.file("data/score.dat"), std::ios::binary)
        << "[SpielModus = 2]\n\"Anna\",30\n\"\",0\n\"\",0\n\"\",0\n\"\",0\n[SpielModus = 3]\n";
    loadScores(scores, saveFolder);
    EXPECT_EQ(scores.tables[2][0], (ScoreEntry{"Anna", 30}));
    saveScores(scores, saveFolder);
    EXPECT_EQ(scoreFile(),
              "[SpielModus = 2]\r\n\"Anna\",30\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
              "[SpielModus = 3]\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
              "[SpielModus = 4]\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
              "[SpielModus = 5]\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n");
}

}  // namespace
}  // namespace noosle
