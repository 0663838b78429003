// A highscore is never lost: not to a second game saving into the same file, not to a full or read-only
// disk, not to a score file that has become a directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/frame_state.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "platform/player_texts.h"
#include "rules/game_state.h"
#include "rules/rules.h"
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

// From the main menu to the name entry of a highscore, the name typed but not yet confirmed.
bool playToNameEntry(FrameDriver& driver, const std::string& name) {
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
    if (!driver.runUntil([&] { return testing::dialogHome(driver); }, 300)) {
        return false;
    }
    driver.type(name);
    return driver.runUntil([&] { return !driver.screen().dialogWidgets.empty() && driver.screen().dialogWidgets[0].inactive == 0 && driver.screen().dialog.opening == 0; },
                           300);
}

bool confirmName(FrameDriver& driver) {
    driver.key(pressedKey(Key::Enter));
    return driver.runUntil([&] { return driver.screen().id == ScreenId::Highscore; }, 400);
}

// One game in a process of its own: to the name entry, then it waits for its turn to confirm.
[[noreturn]] void playInChild(FrameDriver& driver, const std::string& name, int ready, int go) {
    driver.start();
    const bool atEntry = playToNameEntry(driver, name);
    char byte = atEntry ? 'r' : 'f';
    if (::write(ready, &byte, 1) != 1 || ::read(go, &byte, 1) != 1) {
        ::_exit(3);
    }
    ::_exit(atEntry && confirmName(driver) ? 0 : 2);
}

TEST(ScoreSaving, TwoGamesSavingIntoOneScoreFileKeepBothEntries) {
    FrameDriver driver;
    writeDeathMatchSetup(driver.folder(), driver.folder().file("data"));
    int ready[2];
    int goFirst[2];
    int goSecond[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(goFirst), 0);
    ASSERT_EQ(::pipe(goSecond), 0);
    ::alarm(120);
    const pid_t first = ::fork();
    if (first == 0) {
        playInChild(driver, "Ada", ready[1], goFirst[0]);
    }
    const pid_t second = ::fork();
    if (second == 0) {
        playInChild(driver, "Bob", ready[1], goSecond[0]);
    }
    ::close(ready[1]);
    // Both games have read the score file and wait at their name entry: the first saves, then the second.
    char answers[2] = {0, 0};
    ASSERT_EQ(::read(ready[0], &answers[0], 1), 1);
    ASSERT_EQ(::read(ready[0], &answers[1], 1), 1);
    EXPECT_EQ(std::string(answers, 2), "rr");
    int status = 0;
    ASSERT_EQ(::write(goFirst[1], "g", 1), 1);
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(::write(goSecond[1], "g", 1), 1);
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::alarm(0);

    const ScoreTables stored = parseScores(readWholeFile(driver.folder().file("data/score.dat")));
    EXPECT_EQ(stored[2][0].name, "Ada");
    EXPECT_EQ(stored[2][1].name, "Bob");
    EXPECT_GT(stored[2][1].points, 0);
    EXPECT_EQ(stored[2][0].points, stored[2][1].points);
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

// The player's folder is a small disk of its own; each way of refusing a save is tried on it, and the
// result must reach the file once the disk takes it again: at the next save, or at the shutdown.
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
            driver.start();
            ASSERT_TRUE(playToNameEntry(driver, "Ada"));
            const std::string before = readWholeFile(folder + "/score.dat");
            ASSERT_TRUE(blocker.block(folder));

            ::testing::internal::CaptureStderr();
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
            EXPECT_EQ(parseScores(readWholeFile(folder + "/score.dat"))[2][0].name, "Ada");
            testing::unmount(folder);
        }
    }
}

}  // namespace
}  // namespace noosle
