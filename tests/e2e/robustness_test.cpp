// Nothing lost, nothing crashes: full disks and missing folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "draw/frame_state.h"
#include "e2e/program_checks.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "support/environment.h"
#include "support/frame_driver.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FrameDriver;
using testing::ProgramFolder;

// Settings and a score are changed while every write fails as on a full disk. The old settings
// file must survive byte for byte, while the new values stay in use in memory.
TEST(Robustness, AFullDiskKeepsTheOldFilesAndTheValuesInMemory) {
    FrameDriver driver;
    driver.start();
    driver.frames(2);
    const std::string before = readWholeFile(driver.folder().file("data/settings.dat"));
    ASSERT_FALSE(before.empty());
    PlayerFiles& files = driver.files();
    // Only the write call is swapped, and it is put back before the checks, so the frames that
    // follow run with the system's calls again.
    files.folder.calls.write = testing::fullDiskWrite;
    files.settings.speed = 7;
    insertScore(files.scores, files.folder, "Voll", 42, 2);
    saveSettings(files);
    files.folder.calls = systemFileCalls();
    EXPECT_EQ(readWholeFile(driver.folder().file("data/settings.dat")), before);
    EXPECT_EQ(driver.files().settings.speed, 7);
    // The tables start without results, so 42 points take the first place of mode 2.
    EXPECT_EQ(driver.files().scores.tables[2][0].name, "Voll");
    EXPECT_EQ(driver.frames(20), 20);
    // This also fails if a temporary settings file is left behind by the failed save.
    EXPECT_TRUE(testing::filesWhole(driver.folder()));
}

TEST(Robustness, WithNeitherADataFolderNorAPlayersFolderTheGameRunsOnWithItsValuesInMemory) {
    FrameDriver driver(ProgramFolder::Content::WithoutData);
    // A plain file takes the place of the player's folder, so no folder can be created under that
    // path. It has to be there before the start, which is when the game looks for its files.
    const std::string notAFolder = driver.folder().file("home");
    std::ofstream(notAFolder) << "a file where the player's folder should be";
    driver.start();
    EXPECT_EQ(driver.files().settings.speed, 15);
    EXPECT_FALSE(driver.game().session.files.words.groups.empty());
    driver.settle();
    driver.clickWidget(1);  // "Optionen"
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::OptionsMenu; }));
    driver.settle();
    driver.clickWidget(4);  // "Speichern": nowhere to write
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::MainMenu; }));
    EXPECT_FALSE(fs::exists(driver.folder().file("data/settings.dat")));
    EXPECT_EQ(driver.frames(30), 30);
}

}  // namespace
}  // namespace noosle
