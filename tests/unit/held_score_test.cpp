// A result held in its table while its name is typed: saved at once, renamed as typed, found again after
// other games wrote the file, and kept through failed saves. Each Scores object is one running game; several
// on one folder are games running side by side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "files/highscores.h"
#include "files/safe_file.h"
#include "support/environment.h"
#include "support/frame_driver.h"

namespace noosle {

// A failing comparison shows the entries as the file writes them.
static void PrintTo(const ScoreEntry& entry, std::ostream* out) { *out << '"' << entry.name << "\"," << entry.points; }

namespace {

using Table = std::vector<ScoreEntry>;

Table asList(const ScoreTable& table) { return Table(table.begin(), table.end()); }

class HeldScoreTest : public ::testing::Test {
protected:
    std::string path() const { return folder.file("data/score.dat"); }
    Table fileTable() const { return asList(parseScores(readWholeFile(path()))[deathMatch]); }
    void writeTable(const Table& entries) {
        ScoreTables tables;
        std::copy(entries.begin(), entries.end(), tables[deathMatch].begin());
        std::ofstream(path(), std::ios::binary) << formatScores(tables);
    }
    Scores game() {
        Scores scores;
        loadScores(scores, saveFolder);
        return scores;
    }

    static constexpr int deathMatch = 2;
    testing::ProgramFolder folder{testing::ProgramFolder::Content::Full};
    SaveFolder saveFolder{folder.file("data")};
};

// Two games reach their names with equal points: the file holds two equal entries, and each game must rename
// its own, whichever types first.
TEST_F(HeldScoreTest, TwoGamesHoldingEqualResultsEachRenameTheirOwn) {
    for (const bool firstTypesFirst : {true, false}) {
        SCOPED_TRACE(firstTypesFirst ? "the first game types first" : "the second game types first");
        std::filesystem::remove(path());
        Scores first = game();
        Scores second = game();
        ASSERT_TRUE(holdScore(first, saveFolder, "Namenlos", 6, deathMatch));
        ASSERT_TRUE(holdScore(second, saveFolder, "Namenlos", 6, deathMatch));
        EXPECT_EQ(fileTable(), (Table{{"Namenlos", 6}, {"Namenlos", 6}, {}, {}, {}}));
        if (firstTypesFirst) {
            renameHeldScore(first, saveFolder, "Ada");
            renameHeldScore(second, saveFolder, "Bob");
        } else {
            renameHeldScore(second, saveFolder, "Bob");
            renameHeldScore(first, saveFolder, "Ada");
        }
        // The one that entered first stands higher among equals.
        EXPECT_EQ(fileTable(), (Table{{"Ada", 6}, {"Bob", 6}, {}, {}, {}}));
        releaseHeldScore(second, saveFolder);
        releaseHeldScore(first, saveFolder);
        EXPECT_FALSE(holdsScore(first));
        EXPECT_FALSE(holdsScore(second));
        EXPECT_EQ(fileTable(), (Table{{"Ada", 6}, {"Bob", 6}, {}, {}, {}}));
        loadScores(first, saveFolder);
        EXPECT_EQ(asList(first.tables[deathMatch]), fileTable());
    }
}

// The held entry stands among equal entries of other players, is moved down by better results that another
// game enters, and leaves the table when they push it out; a name equal to another entry's never renames that
// one.
TEST_F(HeldScoreTest, AHeldEntryIsFoundAmongEqualsAfterOtherGamesSavedAndLeavesWhenPushedOut) {
    writeTable({{"Eva", 10}, {"Kim", 6}, {"Lea", 6}, {"Max", 2}, {"Ute", 1}});
    Scores held = game();
    ASSERT_TRUE(holdScore(held, saveFolder, "Namenlos", 6, deathMatch));
    EXPECT_EQ(fileTable(), (Table{{"Eva", 10}, {"Kim", 6}, {"Lea", 6}, {"Namenlos", 6}, {"Max", 2}}));
    renameHeldScore(held, saveFolder, "Lea");
    renameHeldScore(held, saveFolder, "Kim");
    EXPECT_EQ(fileTable(), (Table{{"Eva", 10}, {"Kim", 6}, {"Lea", 6}, {"Kim", 6}, {"Max", 2}}));

    Scores other = game();
    insertScore(other, saveFolder, "Neu", 8, deathMatch);
    renameHeldScore(held, saveFolder, "Ada");
    EXPECT_EQ(fileTable(), (Table{{"Eva", 10}, {"Neu", 8}, {"Kim", 6}, {"Lea", 6}, {"Ada", 6}}));
    EXPECT_EQ(asList(held.tables[deathMatch]), fileTable());

    insertScore(other, saveFolder, "Top", 9, deathMatch);
    const Table pushedOut = {{"Eva", 10}, {"Top", 9}, {"Neu", 8}, {"Kim", 6}, {"Lea", 6}};
    EXPECT_EQ(fileTable(), pushedOut);
    renameHeldScore(held, saveFolder, "Adam");
    EXPECT_EQ(fileTable(), pushedOut);  // neither placed again nor written over another entry
    EXPECT_EQ(asList(held.tables[deathMatch]), pushedOut);
    releaseHeldScore(held, saveFolder);
    EXPECT_EQ(fileTable(), pushedOut);
}

// A save that crossed this game's without knowing of it, merged with it as browser tabs' saves are, may stand
// an equal result above the held one: it is found by its name among its equals and never placed twice.
TEST_F(HeldScoreTest, AnEqualResultACrossedSavePlacedAboveTheHeldOneLeavesItFoundByName) {
    writeTable({{"Eva", 10}, {"Kim", 6}});
    Scores held = game();
    ASSERT_TRUE(holdScore(held, saveFolder, "Namenlos", 6, deathMatch));
    writeTable({{"Eva", 10}, {"Kim", 6}, {"Anna", 6}, {"Namenlos", 6}});
    renameHeldScore(held, saveFolder, "B");
    renameHeldScore(held, saveFolder, "Bert");
    const Table renamed = {{"Eva", 10}, {"Kim", 6}, {"Anna", 6}, {"Bert", 6}, {}};
    EXPECT_EQ(fileTable(), renamed);
    releaseHeldScore(held, saveFolder);
    EXPECT_EQ(fileTable(), renamed);
}

// Another game (or the player) may remove or replace the file while the name is typed: the result is placed
// again where it still has room.
TEST_F(HeldScoreTest, AFileRemovedOrReplacedMeanwhileGetsTheHeldEntryBack) {
    const struct {
        const char* what;
        bool removed;
        Table after;
    } cases[] = {
        {"removed", true, {{"Eva", 10}, {"Ada", 6}, {}, {}, {}}},
        {"replaced", false, {{"Zoe", 20}, {"Ada", 6}, {}, {}, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeTable({{"Eva", 10}});
        Scores held = game();
        ASSERT_TRUE(holdScore(held, saveFolder, "Namenlos", 6, deathMatch));
        if (c.removed) {
            std::filesystem::remove(path());
        } else {
            writeTable({{"Zoe", 20}});
        }
        renameHeldScore(held, saveFolder, "Ada");
        EXPECT_EQ(fileTable(), c.after);
    }
}

TEST_F(HeldScoreTest, AResultTheFileHasNoRoomForAnyMoreIsNotHeld) {
    Scores late = game();  // read the file while it was empty
    writeTable({{"A", 10}, {"B", 10}, {"C", 10}, {"D", 10}, {"E", 10}});
    ASSERT_TRUE(entersTable(late.tables, 6, deathMatch));
    EXPECT_FALSE(holdScore(late, saveFolder, "Namenlos", 6, deathMatch));
    EXPECT_FALSE(holdsScore(late));
    EXPECT_EQ(asList(late.tables[deathMatch]), fileTable());  // it shows what the file holds now
    for (const int mode : {0, 1, 6}) {
        EXPECT_FALSE(holdScore(late, saveFolder, "Namenlos", 1000, mode)) << mode;
    }
    EXPECT_FALSE(holdsScore(late));
}

// Saves fail from the hold on, or from the first name on: the failure is said once, not at every key, the
// table in memory follows the name, and the name reaches the file once a save succeeds, in one entry.
TEST_F(HeldScoreTest, ANameTypedWhileSavesFailIsSaidOnceAndWrittenLater) {
    for (const bool failFromTheHold : {true, false}) {
        SCOPED_TRACE(failFromTheHold ? "failing from the hold" : "failing from the first name");
        std::filesystem::remove(path());
        writeTable({{"Eva", 10}});
        const std::string before = readWholeFile(path());
        Scores held = game();
        ::testing::internal::CaptureStderr();
        if (failFromTheHold) {
            saveFolder.calls.write = testing::fullDiskWrite;
        }
        ASSERT_TRUE(holdScore(held, saveFolder, "Namenlos", 6, deathMatch));
        saveFolder.calls.write = testing::fullDiskWrite;
        for (const char* name : {"A", "Ad", "Ada"}) {
            renameHeldScore(held, saveFolder, name);
        }
        releaseHeldScore(held, saveFolder);
        const std::string said = ::testing::internal::GetCapturedStderr();
        const std::size_t first = said.find(path());
        EXPECT_NE(first, std::string::npos) << said;
        EXPECT_EQ(said.find(path(), first + 1), std::string::npos) << said;
        EXPECT_EQ(held.tables[deathMatch][1], (ScoreEntry{"Ada", 6}));
        if (failFromTheHold) {
            EXPECT_EQ(readWholeFile(path()), before);
        }
        saveFolder.calls = systemFileCalls();
        saveUnsavedScores(held, saveFolder);
        EXPECT_EQ(fileTable(), (Table{{"Eva", 10}, {"Ada", 6}, {}, {}, {}}));
    }
}

// Entering the table again shows what the file holds now, with this game's result that still waits for a save.
TEST_F(HeldScoreTest, LoadingShowsTheFileWithTheResultStillWaiting) {
    Scores waiting = game();
    saveFolder.calls.write = testing::fullDiskWrite;
    ::testing::internal::CaptureStderr();
    insertScore(waiting, saveFolder, "Ada", 6, deathMatch);
    ::testing::internal::GetCapturedStderr();
    saveFolder.calls = systemFileCalls();
    Scores other = game();
    insertScore(other, saveFolder, "Zoe", 9, deathMatch);
    loadScores(waiting, saveFolder);
    EXPECT_EQ(asList(waiting.tables[deathMatch]), (Table{{"Zoe", 9}, {"Ada", 6}, {}, {}, {}}));
    EXPECT_EQ(fileTable(), (Table{{"Zoe", 9}, {}, {}, {}, {}}));
}

// Without a folder to keep files in, every result of the run stays in the tables in memory.
TEST(HeldScoreWithoutAFolder, ResultsStayInMemory) {
    const SaveFolder nowhere;
    Scores scores;
    loadScores(scores, nowhere);
    ASSERT_TRUE(holdScore(scores, nowhere, "Namenlos", 6, 2));
    renameHeldScore(scores, nowhere, "Ada");
    releaseHeldScore(scores, nowhere);
    insertScore(scores, nowhere, "Bo", 8, 2);
    ASSERT_TRUE(holdScore(scores, nowhere, "Namenlos", 7, 2));
    EXPECT_EQ(asList(scores.tables[2]), (Table{{"Bo", 8}, {"Namenlos", 7}, {"Ada", 6}, {}, {}}));
    loadScores(scores, nowhere);
    EXPECT_EQ(asList(scores.tables[2]), (Table{{"Bo", 8}, {"Namenlos", 7}, {"Ada", 6}, {}, {}}));
}

}  // namespace
}  // namespace noosle
