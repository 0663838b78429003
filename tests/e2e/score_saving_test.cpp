// A highscore is never lost: not to a second game saving into the same file, not to a full or read-only
// disk, not to a score file that has become a directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "draw/frame_state.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "platform/player_texts.h"
#include "rules/game.h"
#include "e2e/game_session.h"
#include "support/environment.h"
#include "support/frame_driver.h"
#include "widgets/dialog.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FrameDriver;
using testing::ProgramFolder;

// A DeathMatch game of the single word ABC, kept in folder.
void writeDeathMatchSetup(const ProgramFolder& folder, const std::string& dataFolder) {
    const std::string words = folder.file("Begriffe/Test.txt");
    std::ofstream(words, std::ios::binary) << "[Test]\r\nABC\r\n";
    std::ofstream(dataFolder + "/settings.dat", std::ios::binary)
        << "0\r\n0\r\n0\r\n1\r\n\"" << words << "\"\r\n\"Test\"\r\n\" \"\r\n2\r\n30\r\n";
}

// From the main menu to the name entry of a highscore: a word solved, the next lost, the box asking for the
// name.
bool playToNameEntry(FrameDriver& driver) {
    if (!driver.settle()) {
        return false;
    }
    driver.clickWidget(0);  // "Spiel Starten"
    if (!driver.runUntil([&] { return driver.screen().id == ScreenId::Play; }) || !driver.settle()) {
        return false;
    }
    testing::playWordByKeys(driver, true);
    if (!driver.runUntil([&] { return driver.screen().dialog.opening == 0 && driver.screen().dialog.panel.fade > 40; }, 300)) {
        return false;
    }
    driver.clickDialogButton();
    if (!driver.runUntil([&] { return stateOf(driver).won == Latch::Open && driver.screen().dialog.closing == 0; }, 300)) {
        return false;
    }
    testing::playWordByKeys(driver, false);
    // The name field takes keys once the message box has arrived.
    return driver.runUntil([&] { return testing::dialogHome(driver) && driver.screen().dialog.nameWanted; }, 300);
}

// The name typed, not yet confirmed.
bool typeName(FrameDriver& driver, const std::string& name) {
    driver.type(name);
    return driver.runUntil([&] { return !driver.screen().dialogWidgets.empty() && driver.screen().dialogWidgets[0].inactive == 0 && driver.screen().dialog.opening == 0; },
                           300);
}

bool confirmName(FrameDriver& driver) {
    driver.key(pressedKey(Key::Enter));
    return driver.runUntil([&] { return driver.screen().id == ScreenId::Highscore; }, 400);
}

// One game in a process of its own: at its first turn it plays to its name entry and says so; at its second
// it types its name and confirms it.
[[noreturn]] void playInChild(FrameDriver& driver, const std::string& name, int turn, int ready) {
    char byte = 0;
    if (::read(turn, &byte, 1) != 1) {
        ::_exit(3);
    }
    driver.start();
    const bool atEntry = playToNameEntry(driver);
    byte = atEntry ? 'r' : 'f';
    if (::write(ready, &byte, 1) != 1 || ::read(turn, &byte, 1) != 1) {
        ::_exit(3);
    }
    ::_exit(atEntry && typeName(driver, name) && confirmName(driver) ? 0 : 2);
}

// Two games reach their name entries with equal points, one after the other, so both hold an equal entry in
// the file; the second then names and confirms its entry first. Each name must land on its own entry.
TEST(ScoreSaving, TwoGamesSavingIntoOneScoreFileKeepBothEntries) {
    FrameDriver driver;
    writeDeathMatchSetup(driver.folder(), driver.folder().file("data"));
    int ready[2];
    int firstTurn[2];
    int secondTurn[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(firstTurn), 0);
    ASSERT_EQ(::pipe(secondTurn), 0);
    ::alarm(120);
    const pid_t first = ::fork();
    if (first == 0) {
        playInChild(driver, "Ada", firstTurn[0], ready[1]);
    }
    const pid_t second = ::fork();
    if (second == 0) {
        playInChild(driver, "Bob", secondTurn[0], ready[1]);
    }
    ::close(ready[1]);
    char answer = 0;
    for (const int turn : {firstTurn[1], secondTurn[1]}) {
        ASSERT_EQ(::write(turn, "g", 1), 1);
        ASSERT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'r');
    }
    int status = 0;
    ASSERT_EQ(::write(secondTurn[1], "g", 1), 1);
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(::write(firstTurn[1], "g", 1), 1);
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::alarm(0);

    const ScoreTables stored = parseScores(readWholeFile(driver.folder().file("data/score.dat")));
    EXPECT_EQ(stored[2][0].name, "Ada");  // it entered first, and stands above its equal
    EXPECT_EQ(stored[2][1].name, "Bob");
    EXPECT_GT(stored[2][1].points, 0);
    EXPECT_EQ(stored[2][0].points, stored[2][1].points);
    EXPECT_EQ(stored[2][2], ScoreEntry{});
}

// A way of making the player's folder refuse a save, and of giving it back.
struct Blocker {
    const char* what;
    std::string (*reason)();  // as the message on standard error gives it
    std::function<bool(const std::string& folder)> block;
    std::function<void(const std::string& folder)> unblock;
};

std::string fillerPath;

const Blocker blockers[] = {
    {"full disk", [] { return std::string(utf8Text(Text::reasonNoSpace)); },
     [](const std::string& folder) {
         fillerPath = testing::fillDisk(folder);
         return true;
     },
     [](const std::string&) { fs::remove(fillerPath); }},
    {"read-only folder", [] { return std::string(utf8Text(Text::reasonReadOnly)); },
     [](const std::string& folder) { return testing::setReadOnly(folder, true); },
     [](const std::string& folder) { testing::setReadOnly(folder, false); }},
    {"score file replaced by a directory",
     [] { return filled(utf8Text(Text::fileLeftStanding), {utf8Text(Text::fileKindFolder)}); },
     [](const std::string& folder) {
         fs::remove(folder + "/score.dat");
         fs::create_directory(folder + "/score.dat");
         return true;
     },
     [](const std::string& folder) { fs::remove_all(folder + "/score.dat"); }},
};

// The player's folder is a small disk of its own; each way of refusing a save is tried on it from before the
// result qualifies, and the result must reach the file once the disk takes it again: at the next save, or at
// the shutdown.
TEST(ScoreSaving, AResultThatCannotBeWrittenIsKeptSaidAndWrittenLater) {
    if (!testing::privateMountsPossible()) {
        GTEST_SKIP() << "needs root to mount a small disk";
    }
    for (const Blocker& blocker : blockers) {
        for (const bool atShutdown : {false, true}) {
            SCOPED_TRACE(std::string(blocker.what) + (atShutdown ? ", written at the shutdown" : ", at the next save"));
            FrameDriver driver(ProgramFolder::Content::WithoutData);
            const std::string folder = driver.folder().file("home/noosle");
            ASSERT_TRUE(testing::mountSmallDisk(folder, 64));
            writeDeathMatchSetup(driver.folder(), folder);
            std::ofstream(folder + "/score.dat", std::ios::binary) << testing::scoreFile("\"Max\",1\r\n");
            const std::string before = readWholeFile(folder + "/score.dat");
            driver.start();
            ASSERT_TRUE(blocker.block(folder));

            ::testing::internal::CaptureStderr();
            ASSERT_TRUE(playToNameEntry(driver));
            ASSERT_TRUE(typeName(driver, "Ada"));
            ASSERT_TRUE(confirmName(driver));
            const std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find(folder + "/score.dat"), std::string::npos) << said;
            EXPECT_NE(said.find(blocker.reason()), std::string::npos) << said;
            EXPECT_EQ(driver.files().scores.tables[2][0].name, "Ada");
            if (fs::is_regular_file(folder + "/score.dat")) {
                EXPECT_EQ(readWholeFile(folder + "/score.dat"), before);  // the old file stays whole
            }
            blocker.unblock(folder);
            if (atShutdown) {
                driver.key(pressedKey(Key::Escape));
                ASSERT_EQ(driver.frame(), FrameResult::Shutdown);
                EXPECT_EQ(driver.shutDownNow(), 0);
            } else {
                saveSettings(driver.files());
            }
            const ScoreTables stored = parseScores(readWholeFile(folder + "/score.dat"));
            EXPECT_EQ(stored[2][0].name, "Ada");
            EXPECT_EQ(stored[2][1], (ScoreEntry{"Max", 1}));
            testing::unmount(folder);
        }
    }
}

// How a game can end while its name is typed: by the close key, which the window's close button, a window
// manager's close and SIGTERM all send, or by a crash, after which nothing more of it runs.
enum class End { CloseKey, Crash };

TEST(ScoreSaving, EveryEndOfTheProgramWhileTheNameIsTypedKeepsTheResult) {
    const std::string unnamed(shownText(Text::highscoreNoName));
    const struct {
        int mode;
        End end;
        std::string typed;
        std::string kept;
    } cases[] = {
        {3, End::CloseKey, "Ad", "Ad"},  // the clock ran out
        {2, End::CloseKey, "", unnamed},
        {2, End::Crash, "Ad", "Ad"},
        {2, End::Crash, "  ", unnamed},  // blanks are no name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.end == End::Crash ? ", a crash" : ", the close key") +
                     ", typed \"" + c.typed + "\"");
        testing::GameSession game(c.mode, testing::threeWords);
        game.startFromMenu();
        game.solveByKeys();
        ASSERT_EQ(game.state().score, 4);
        game.clickDialogWhenHome();
        ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open; }, 200));
        if (c.mode == 2) {
            game.loseByKeys();
        } else {
            game.runOutOfTime();
        }
        ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 100));
        game.driver.type(c.typed);
        game.driver.frames(static_cast<int>(c.typed.size()) + 2);
        ASSERT_EQ(game.state().playerName, c.typed);
        if (c.end == End::CloseKey) {
            game.driver.key(pressedKey(Key::Close));
            ASSERT_EQ(game.driver.frame(), FrameResult::Shutdown);
            EXPECT_EQ(game.driver.shutDownNow(), 0);
        }
        game.driver.restart();
        EXPECT_EQ(testing::scoreLine(game.read("data/score.dat"), c.mode, 1), "\"" + c.kept + "\",4");
        EXPECT_EQ(game.driver.files().scores.tables[c.mode][0], (ScoreEntry{c.kept, 4}));
        EXPECT_EQ(game.driver.files().scores.tables[c.mode][1], ScoreEntry{});
    }
}

// The highscore screen of a game, the table it shows once at rest.
Image highscoreScreen(FrameDriver& driver) {
    driver.screen().panels.still = true;
    EXPECT_TRUE(driver.settle());
    driver.clickWidget(3);  // "Highscore"
    EXPECT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Highscore; }, 300));
    EXPECT_TRUE(driver.settle());
    driver.pointAt(630, 470);
    driver.frames(40);
    return driver.capture();
}

// Two games on one folder: the highscore screen shows the table the file holds when the screen is entered,
// with this game's own result that still waits for a save, just as a game started anew on that table shows it.
TEST(ScoreSaving, TheHighscoreScreenShowsTheFileAsItIsWhenEntered) {
    const std::string table = "\"Eva\",10\r\n\"Zoe\",9\r\n\"Jan\",8\r\n\"Ada\",5\r\n\"Kim\",3\r\n";
    Image merged;
    {
        FrameDriver driver;
        writeDeathMatchSetup(driver.folder(), driver.folder().file("data"));
        std::ofstream(driver.folder().file("data/score.dat"), std::ios::binary) << testing::scoreFile(testing::rankedTable);
        driver.start();
        PlayerFiles& files = driver.files();
        files.folder.calls.write = testing::fullDiskWrite;
        ::testing::internal::CaptureStderr();
        insertScore(files.scores, files.folder, "Ada", 5, 2);
        ::testing::internal::GetCapturedStderr();
        files.folder.calls = systemFileCalls();
        Scores other;  // another game on the same folder enters its result meanwhile
        loadScores(other, files.folder);
        insertScore(other, files.folder, "Zoe", 9, 2);
        merged = highscoreScreen(driver);
        EXPECT_EQ(files.scores.tables[2], parseScores(testing::scoreFile(table))[2]);
    }
    FrameDriver fresh;
    writeDeathMatchSetup(fresh.folder(), fresh.folder().file("data"));
    std::ofstream(fresh.folder().file("data/score.dat"), std::ios::binary) << testing::scoreFile(table);
    fresh.start();
    ASSERT_FALSE(merged.empty());
    EXPECT_TRUE(highscoreScreen(fresh).pixels == merged.pixels);
}

}  // namespace
}  // namespace noosle
