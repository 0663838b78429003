// Nothing lost, nothing crashes: random play for thousands of frames, full disks and missing folders.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/frame_state.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "screens/letter_board.h"
#include "support/frame_driver.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FrameDriver;
using testing::ProgramFolder;

// A stand-in for the desktop's file dialog: answers in turn with a real word file, a missing file, or a
// cancel, counting its calls in a file beside it so that every run meets the same answers.
class FakeDialogPath {
public:
    explicit FakeDialogPath(const fs::path& folder, const std::string& wordFile) : dir(folder / "bin") {
        fs::create_directories(dir);
        std::ofstream script(dir / "zenity");
        script << "#!/bin/sh\nd=$(dirname \"$0\")\nn=$(cat \"$d/calls\" 2>/dev/null || echo 0)\n"
               << "echo $((n + 1)) > \"$d/calls\"\n"
               << "case $((n % 3)) in\n  0) echo '" << wordFile << "' ;;\n"
               << "  1) echo '/nowhere/missing.txt' ;;\n  *) exit 1 ;;\nesac\n";
        script.close();
        fs::permissions(dir / "zenity", fs::perms::owner_all);
        const char* old = std::getenv("PATH");
        saved = old != nullptr ? old : "";
        setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~FakeDialogPath() { setenv("PATH", saved.c_str(), 1); }

private:
    fs::path dir;
    std::string saved;
};

// Every file the game wrote must be whole: reading and writing it again gives the same bytes.
void expectFilesWhole(const ProgramFolder& folder) {
    const std::string settingsBytes = readWholeFile(folder.file("data/settings.dat"));
    const std::string scoreBytes = readWholeFile(folder.file("data/score.dat"));
    ASSERT_FALSE(settingsBytes.empty());
    ASSERT_FALSE(scoreBytes.empty());
    EXPECT_EQ(formatSettings(parseSettings(settingsBytes)), settingsBytes);
    EXPECT_EQ(formatScores(parseScores(scoreBytes)), scoreBytes);
    EXPECT_FALSE(fs::exists(folder.file("data/settings.dat.tmp")));
}

class Monkey {
public:
    Monkey(FrameDriver& frames, unsigned seed) : driver(frames), random(seed) {}

    void step() {
        const int dice = pick(100);
        if (dice < 35 && lastWidgetIndex(menuWidgets) > 0) {
            driver.clickWidget(1 + pick(lastWidgetIndex(menuWidgets)));
        } else if (dice < 50 && screenNumber == playScreen) {
            const LetterButton& b = letterBoard[static_cast<std::size_t>(1 + pick(letterCount))];
            driver.click(b.x + 14, b.y + 14);
        } else if (dice < 58 && lastWidgetIndex(dialogWidgets) > 0) {
            driver.clickDialogButton();
        } else if (dice < 66) {
            driver.pointAt(pick(700) - 30, pick(540) - 30);
            driver.press();
            driver.frames(pick(3));
            driver.pointAt(pick(700) - 30, pick(540) - 30);
            driver.release();
        } else if (dice < 80) {
            typeSomething();
        } else if (dice < 84) {
            driver.pointOutside();
        } else if (dice < 88) {
            driver.backend().advanceClock(pick(40));
        } else {
            driver.frames(pick(30));
        }
        driver.frame();
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void typeSomething() {
        const int kind = pick(20);
        if (kind == 0) {
            driver.key(std::string(1, '\x1B'));
        } else if (kind == 1) {
            driver.key(std::string(1, static_cast<char>(pick(256))));
        } else if (kind == 2) {
            driver.key(std::string(1, '\r'));
        } else if (kind == 3) {
            driver.key(std::string(1, '\b'));
        } else if (kind == 4) {
            driver.key(std::string("\xFF") + static_cast<char>('A' + pick(26)));
        } else {
            driver.key(std::string(1, static_cast<char>((pick(2) ? 'a' : 'A') + pick(26))));
        }
    }

    FrameDriver& driver;
    std::mt19937 random;
};

TEST(Robustness, ThousandsOfRandomFramesLeaveAWholeProgramAndWholeFiles) {
    FrameDriver driver;
    FakeDialogPath dialog(driver.folder().path(), driver.folder().file("Begriffe/Begriffe.txt"));
    driver.start();
    Monkey monkey(driver, 20261216);
    int restarts = 0;
    for (int i = 0; i < 2500; ++i) {
        monkey.step();
        if (driver.ended()) {
            ASSERT_EQ(driver.shutDownNow(), 0);
            driver.restart();
            ++restarts;
        }
        ASSERT_GE(screenNumber, 0);
        ASSERT_LE(screenNumber, 10);
    }
    EXPECT_GT(driver.backend().framesPresented, 2500);
    expectFilesWhole(driver.folder());
    RecordProperty("restarts", restarts);
}

ssize_t diskFullWrite(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

TEST(Robustness, AFullDiskKeepsTheOldFilesAndTheValuesInMemory) {
    FrameDriver driver;
    driver.start();
    driver.frames(2);
    const std::string before = readWholeFile(driver.folder().file("data/settings.dat"));
    ASSERT_FALSE(before.empty());
    FileCalls full = systemFileCalls();
    full.write = diskFullWrite;
    setFileCalls(full);
    settings.speed = 7;
    insertScore("Voll", 42, 2);
    saveSettings();
    resetFileCalls();
    EXPECT_EQ(readWholeFile(driver.folder().file("data/settings.dat")), before);
    EXPECT_EQ(settings.speed, 7);
    EXPECT_EQ(highscores[2][1].name, "Voll");
    EXPECT_EQ(driver.frames(20), 20);
    expectFilesWhole(driver.folder());
}

TEST(Robustness, WithNeitherADataFolderNorAPlayersFolderTheGameRunsOnWithItsValuesInMemory) {
    FrameDriver driver(ProgramFolder::Content::WithoutData);
    const std::string notAFolder = driver.folder().file("home");
    std::ofstream(notAFolder) << "a file where the player's folder should be";
    driver.start();
    EXPECT_EQ(settings.speed, 15);
    EXPECT_GT(groupCount(), 0);
    driver.settle();
    driver.clickWidget(2);  // "Optionen"
    ASSERT_TRUE(driver.runUntil([] { return screenNumber == optionsMenuScreen; }));
    driver.settle();
    driver.clickWidget(5);  // "Speichern": nowhere to write
    ASSERT_TRUE(driver.runUntil([] { return screenNumber == mainMenuScreen; }));
    EXPECT_FALSE(fs::exists(driver.folder().file("data/settings.dat")));
    EXPECT_EQ(driver.frames(30), 30);
}

}  // namespace
}  // namespace noosle
