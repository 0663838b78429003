// Settings and scores of a game whose own data folder cannot be written: they live in the player's folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "draw/frame_state.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "rules/game.h"
#include "screens/letter_board.h"
#include "e2e/game_session.h"
#include "support/frame_driver.h"
#include "widgets/dialog.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FrameDriver;
using testing::ProgramFolder;

// The folder is built without a data folder, so settings and scores have to land in the player's
// folder. After checking the first start, the test plays a DeathMatch through: one word solved,
// the next lost, a name entered. The program is then shut down and started again to show that the
// score is read back from that folder.
TEST(PlayerFiles, ADataFolderThatCannotBeWrittenSendsSettingsAndScoresToThePlayersFolder) {
    FrameDriver driver(ProgramFolder::Content::WithoutData);
    driver.start();
    // The first start there is a fresh game's: defaults written, the default word file.
    const Settings first = parseSettings(readWholeFile(driver.folder().playerFile("settings.dat")));
    // The word file still comes from the program's own folder; only what the game writes moves to
    // the player's folder.
    EXPECT_EQ(first.wordFile, driver.folder().file("Begriffe/Begriffe.txt"));
    EXPECT_EQ(first.speed, defaultSpeed);
    EXPECT_EQ(readWholeFile(driver.folder().playerFile("score.dat")), formatScores(ScoreTables{}));
    EXPECT_FALSE(fs::exists(driver.folder().file("data")));

    driver.files().settings.gameMode = 2;  // DeathMatch
    ASSERT_TRUE(driver.settle());
    driver.clickWidget(0);  // "Spiel Starten"
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Play; }));
    ASSERT_TRUE(driver.settle());
    testing::playWordByKeys(driver, true);
    ASSERT_EQ(stateOf(driver).won, Latch::Held);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().dialog.opening == 0 && driver.screen().dialog.panel.fade > 40; }, 300));
    driver.clickDialogButton();
    ASSERT_TRUE(driver.runUntil([&] { return stateOf(driver).won == Latch::Open && driver.screen().dialog.closing == 0; }, 300));
    testing::playWordByKeys(driver, false);
    ASSERT_EQ(stateOf(driver).lost, Latch::Held);
    // Read the score here, before Play is left: leaving replaces the game state with a fresh one
    // whose score is 0.
    const int points = stateOf(driver).score;
    ASSERT_GT(points, 0);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().dialog.opening == 0 && driver.screen().dialogWidgets[0].x == driver.screen().dialogWidgets[0].homeX; }, 300));
    driver.type("Ada");
    // Enter confirms only once the button is active, and the button stays inactive until the typed
    // name has been taken.
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().dialogWidgets[0].inactive == 0; }, 300));
    driver.key(pressedKey(Key::Enter));
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Highscore; }, 400));
    const std::string stored = readWholeFile(driver.folder().playerFile("score.dat"));
    // The heading has 16 characters and its line break takes positions 16 and 17, so the first
    // entry starts at 18. A search from 20 therefore skips the heading's break and finds the end
    // of the entry, and the 2 added keeps that break in the compared text.
    EXPECT_EQ(stored.substr(0, stored.find("\r\n", 20) + 2),
              "[SpielModus = 2]\r\n\"Ada\"," + std::to_string(points) + "\r\n");

    driver.key(pressedKey(Key::Escape));
    ASSERT_EQ(driver.frame(), FrameResult::Shutdown);
    driver.restart();
    EXPECT_EQ(driver.files().scores.tables[2][0], (ScoreEntry{"Ada", points}));
}

}  // namespace
}  // namespace noosle
