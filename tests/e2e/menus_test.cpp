// The shell's screens through the real main loop: reaching and leaving every screen by clicks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/frame_state.h"
#include "files/game_files.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "support/frame_driver.h"
#include "support/recording_media.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

using testing::FrameDriver;
using testing::RecordingMedia;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class MenusTest : public ::testing::Test {
protected:
    // Starts the program with the given settings stored in its settings file.
    void startWith(int gameMode, int speed = 15) {
        media.realFiles = true;
        Settings stored;
        stored.effectsOn = 1;
        stored.speed = speed;
        stored.wordFile = driver.folder().file("Begriffe/Begriffe.txt");
        stored.wordGroup = "[special]Alle Gruppen";
        stored.musicFile = " ";
        stored.gameMode = gameMode;
        stored.timeLimit = 30;
        writeFile(settingsPath(), formatSettings(stored));
        driver.start();
        ASSERT_TRUE(driver.settle());
    }

    std::string settingsPath() { return driver.folder().file("data/settings.dat"); }

    // Clicks widget i and runs until the next screen has flown in.
    void go(int widget, int expectedScreen) {
        ASSERT_TRUE(driver.settle());
        ASSERT_LE(widget, lastWidgetIndex(menuWidgets));
        driver.clickWidget(widget);
        ASSERT_TRUE(driver.runUntil([&] { return screenNumber == expectedScreen; }, 200))
            << "screen " << screenNumber << " instead of " << expectedScreen;
        ASSERT_TRUE(driver.settle());
    }

    FrameDriver driver;
    RecordingMedia media;
};

TEST_F(MenusTest, EveryScreenIsReachedAndLeftByItsWidgets) {
    startWith(2);
    ASSERT_EQ(screenNumber, mainMenuScreen);
    struct Step {
        int widget, screen;
    } road[] = {
        {2, optionsMenuScreen}, {1, soundScreen},    {4, optionsMenuScreen}, {2, graphicsScreen},
        {3, optionsMenuScreen}, {3, wordFileScreen}, {3, optionsMenuScreen}, {4, gameModeScreen},
        {2, optionsMenuScreen}, {5, mainMenuScreen}, {2, optionsMenuScreen}, {6, mainMenuScreen},
        {3, creditsScreen},     {1, mainMenuScreen}, {4, highscoreScreen},   {1, mainMenuScreen},
        {5, quitScreen},        {2, mainMenuScreen}, {1, playScreen},
    };
    for (const Step& s : road) {
        SCOPED_TRACE(::testing::Message() << "widget " << s.widget << " to screen " << s.screen);
        go(s.widget, s.screen);
        EXPECT_EQ(menuChoice, 0);
        driver.frames(3);
    }
}

TEST_F(MenusTest, TheChoiceFliesOutFirstAndActsWhenAllWidgetsAreBack) {
    startWith(2);
    const Widget beenden = menuWidgets[5];
    driver.pointAt(beenden.x + 75, beenden.y + 14);
    driver.press();
    driver.frame();
    driver.release();
    driver.frame();
    EXPECT_EQ(menuChoice, 5);
    EXPECT_EQ(leavingScreen, 1);
    EXPECT_EQ(screenNumber, mainMenuScreen);
    // The last widget flies 40 frames back; the action comes in the frame in which it arrives.
    EXPECT_EQ(driver.frames(39), 39);
    EXPECT_EQ(screenNumber, mainMenuScreen);
    driver.frame();
    EXPECT_EQ(screenNumber, quitScreen);
    EXPECT_EQ(menuChoice, 0);
}

TEST_F(MenusTest, APressThatMovesOffCancels) {
    startWith(2);
    const Widget optionen = menuWidgets[2];
    driver.pointAt(optionen.x + 75, optionen.y + 14);
    driver.press();
    driver.frame();
    driver.pointAt(20, 20);
    driver.frames(2);
    driver.release();
    driver.frames(3);
    EXPECT_EQ(menuChoice, 0);
    EXPECT_EQ(leavingScreen, 0);
    driver.frames(60);
    EXPECT_EQ(screenNumber, mainMenuScreen);
}

TEST_F(MenusTest, PressesDuringAFlightDoNothing) {
    startWith(2);
    go(2, optionsMenuScreen);
    driver.clickWidget(1);  // starts leaving for the sound screen
    ASSERT_EQ(leavingScreen, 1);
    media.clear();
    // Aim where widget 6 will be in the next frame, after its fly-out step.
    const Widget zurueck = menuWidgets[6];
    driver.pointAt(zurueck.x + zurueck.stepX + 75, zurueck.y + zurueck.stepY + 14);
    driver.press();
    driver.frame();
    EXPECT_EQ(menuWidgets[6].pressed, 0);
    driver.release();
    driver.frame();
    EXPECT_EQ(menuChoice, 1);
    EXPECT_TRUE(media.startingWith("play ").empty());
    ASSERT_TRUE(driver.runUntil([] { return screenNumber == soundScreen; }, 100));
    // And during the fly-in of the next screen, where widget 4 will be after its fly-in step.
    EXPECT_EQ(enteringScreen, 1);
    const Widget ok = menuWidgets[4];
    driver.pointAt(ok.x - ok.stepX + 75, ok.y - ok.stepY + 14);
    driver.press();
    driver.frame();
    EXPECT_EQ(menuWidgets[4].pressed, 0);
    driver.release();
    driver.frame();
    EXPECT_EQ(menuChoice, 0);
    EXPECT_TRUE(media.startingWith("play ").empty());
    driver.frames(60);
    EXPECT_EQ(screenNumber, soundScreen);
}

TEST_F(MenusTest, ZurueckDropsChangesAndSpeichernKeepsAndWritesThem) {
    startWith(2, 15);
    go(2, optionsMenuScreen);
    go(2, graphicsScreen);
    driver.clickWidget(2);
    driver.clickWidget(2);
    EXPECT_EQ(driver.files().settings.speed, 17);
    go(3, optionsMenuScreen);
    go(6, mainMenuScreen);
    EXPECT_EQ(driver.files().settings.speed, 15);
    EXPECT_EQ(parseSettings(readFile(settingsPath())).speed, 15);

    go(2, optionsMenuScreen);
    go(4, gameModeScreen);
    driver.clickWidget(1);
    EXPECT_EQ(driver.files().settings.gameMode, 3);
    go(2, optionsMenuScreen);
    EXPECT_EQ(parseSettings(readFile(settingsPath())).gameMode, 2);  // not yet written
    go(5, mainMenuScreen);
    EXPECT_EQ(driver.files().settings.gameMode, 3);
    const Settings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.gameMode, 3);
    EXPECT_EQ(written.timeLimit, 30);
}

TEST_F(MenusTest, GrafikAndBegriffeSaveOnEntering) {
    startWith(2);
    go(2, optionsMenuScreen);
    go(4, gameModeScreen);
    driver.clickWidget(1);  // mode 3
    go(2, optionsMenuScreen);
    go(2, graphicsScreen);
    EXPECT_EQ(parseSettings(readFile(settingsPath())).gameMode, 3);
    go(3, optionsMenuScreen);
    go(4, gameModeScreen);
    driver.clickWidget(1);  // mode 4
    go(2, optionsMenuScreen);
    go(3, wordFileScreen);
    const Settings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.gameMode, 4);
    EXPECT_EQ(written.timeLimit, 90);
}

TEST_F(MenusTest, HighscoreIsRefusedInJustForFun) {
    startWith(1);
    media.clear();
    driver.clickWidget(4);
    EXPECT_EQ(menuChoice, 0);
    EXPECT_EQ(leavingScreen, 0);
    EXPECT_EQ(media.startingWith("play inactive").size(), 1u);
    driver.frames(50);
    EXPECT_EQ(screenNumber, mainMenuScreen);
}

TEST_F(MenusTest, SpielStartenIsRefusedWithoutAGroupUntilAFileWithGroupsIsRead) {
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "Haus\r\nBaum\r\n");
    startWith(2);
    ASSERT_EQ(driver.game().session.files.words.group, GroupChoice{});
    media.clear();
    driver.clickWidget(1);
    EXPECT_EQ(menuChoice, 0);
    EXPECT_EQ(media.startingWith("play inactive").size(), 1u);
    driver.frames(30);
    EXPECT_EQ(screenNumber, mainMenuScreen);
    // A word file with groups, read while the program runs, makes it work again.
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "[Tiere]\r\nHund\r\nKatze\r\n");
    loadWordFile(driver.files(), driver.game().session.resources.fonts);
    ASSERT_NE(driver.game().session.files.words.group, GroupChoice{});
    driver.frame();
    go(1, playScreen);
}

TEST_F(MenusTest, JaEndsTheProgramAtOnceAfterAShortPause) {
    startWith(2);
    go(5, quitScreen);
    const int sleptBefore = driver.backend().totalSleptMs;
    const int shownBefore = driver.backend().framesPresented;
    const Widget ja = menuWidgets[1];
    driver.pointAt(ja.x + 75, ja.y + 14);
    driver.press();
    driver.frame();
    driver.release();
    EXPECT_EQ(driver.frame(), FrameResult::Shutdown);
    EXPECT_TRUE(driver.ended());
    EXPECT_EQ(leavingScreen, 0);  // no fly-out
    EXPECT_EQ(driver.backend().totalSleptMs - sleptBefore, 15 + 350);
    EXPECT_EQ(driver.backend().framesPresented, shownBefore + 1);  // the frame of "Ja" is not shown
    EXPECT_EQ(driver.shutDownNow(), 0);
}

TEST_F(MenusTest, ThePanelMorphsToTheNextScreenWithThePulseFrozen) {
    startWith(2);
    driver.clickWidget(2);
    ASSERT_TRUE(driver.runUntil([] { return screenNumber == optionsMenuScreen; }, 100));
    ASSERT_EQ(panelSettled, 0);
    int frames = 0;
    int previousX1 = currentPanel.x1;
    while (panelSettled != 23 && frames < 100) {
        const int radius = currentPanel.radius;
        driver.frame();
        ++frames;
        EXPECT_LE(std::abs(currentPanel.x1 - previousX1), 4);
        previousX1 = currentPanel.x1;
        if (panelSettled != 23) {
            EXPECT_LE(std::abs(currentPanel.radius - radius), 3);  // only the morph moves it
        }
    }
    ASSERT_EQ(panelSettled, 23);
    // 40 pixels for the left edge at 3 a frame, the swing adding or taking one.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 40);
    EXPECT_LE(std::abs(currentPanel.x1 - targetPanel.x1), 1);
    EXPECT_LE(std::abs(currentPanel.y2 - targetPanel.y2), 1);
}

}  // namespace
}  // namespace noosle
