// The shell's screens through the real main loop: reaching and leaving every screen by clicks.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "draw/frame_state.h"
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

// Binary mode leaves "\r\n" as it is on every platform. A file that can't be opened gives an empty
// string and no error, so a missing settings file shows up only in what parseSettings makes of
// empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream is a temporary that dies at the end of the
// statement, so the bytes are flushed and closed before the function returns and the program can
// read them at once. A failed open goes unreported.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// googletest builds a new fixture for each test, so no settings, clicks or recorded sounds carry
// over from one test to the next. Tests call startWith() first, then move with go() where the
// arrival matters and drive single frames where the flight itself is under test.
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
        // The file has to be in place before start(), so that the program comes up with these
        // values.
        writeFile(settingsPath(), formatSettings(stored));
        driver.start();
        // A failed ASSERT in a helper returns from the helper alone; the test body carries on
        // after it. The same holds for go().
        ASSERT_TRUE(driver.settle());
    }

    std::string settingsPath() { return driver.folder().file("data/settings.dat"); }

    // Clicks widget i and runs until the next screen has flown in.
    void go(int widget, ScreenId expectedScreen) {
        // A press during a flight does nothing, so the click has to wait until the widgets stand
        // still.
        ASSERT_TRUE(driver.settle());
        // Widget numbers count within the screen now shown, so a step written for another screen
        // can stop here instead of indexing past the list.
        ASSERT_LT(widget, widgetCount(driver.screen().menuWidgets));
        driver.clickWidget(widget);
        // The screen changes only once the old widgets have flown out, which takes about 40 frames
        // from the main menu. The limit of 200 turns a click without effect into a failure instead
        // of an endless loop.
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == expectedScreen; }, 200))
            << "screen " << static_cast<int>(driver.screen().id) << " instead of " << static_cast<int>(expectedScreen);
        ASSERT_TRUE(driver.settle());
    }

    FrameDriver driver;
    RecordingMedia media;
};

// The road is one chain: each widget number belongs to the screen the step before it reached, so
// steps can't be reordered or dropped singly. The options menu is left by both 4 and 5. Mode 2 is
// needed because mode 1 refuses the highscore screen, and Play comes last because no step leads
// out of it.
TEST_F(MenusTest, EveryScreenIsReachedAndLeftByItsWidgets) {
    startWith(2);
    ASSERT_EQ(driver.screen().id, ScreenId::MainMenu);
    struct Step {
        int widget;
        ScreenId screen;
    } road[] = {
        {1, ScreenId::OptionsMenu}, {0, ScreenId::Sound},    {3, ScreenId::OptionsMenu}, {1, ScreenId::Graphics},
        {2, ScreenId::OptionsMenu}, {2, ScreenId::WordFile}, {2, ScreenId::OptionsMenu}, {3, ScreenId::GameMode},
        {1, ScreenId::OptionsMenu}, {4, ScreenId::MainMenu}, {1, ScreenId::OptionsMenu}, {5, ScreenId::MainMenu},
        {2, ScreenId::Credits},     {0, ScreenId::MainMenu}, {3, ScreenId::Highscore},   {0, ScreenId::MainMenu},
        {4, ScreenId::Quit},        {1, ScreenId::MainMenu}, {0, ScreenId::Play},
    };
    for (const Step& s : road) {
        SCOPED_TRACE(::testing::Message() << "widget " << s.widget << " to screen " << static_cast<int>(s.screen));
        go(s.widget, s.screen);
        // The choice must be used up on arrival, not left over for the new screen.
        EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
        driver.frames(3);
    }
}

TEST_F(MenusTest, TheChoiceFliesOutFirstAndActsWhenAllWidgetsAreBack) {
    startWith(2);
    const Widget beenden = driver.screen().menuWidgets[4];
    // A copy of the widget gives its resting place; the offsets put the pointer inside the button.
    driver.pointAt(beenden.x + 75, beenden.y + 14);
    driver.press();
    driver.frame();
    driver.release();
    // The press needs one frame with the button down and one with it up; the choice is made in the
    // second.
    driver.frame();
    EXPECT_EQ(driver.screen().menuChoice, 4);
    EXPECT_TRUE(driver.screen().leaving);
    EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
    // The last widget flies 40 frames back; the action comes in the frame in which it arrives.
    EXPECT_EQ(driver.frames(39), 39);
    EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
    // This is the 40th frame after the release: 39 ran above without a change of screen.
    driver.frame();
    EXPECT_EQ(driver.screen().id, ScreenId::Quit);
    EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
}

TEST_F(MenusTest, APressThatMovesOffCancels) {
    startWith(2);
    const Widget optionen = driver.screen().menuWidgets[1];
    driver.pointAt(optionen.x + 75, optionen.y + 14);
    driver.press();
    driver.frame();
    driver.pointAt(20, 20);
    driver.frames(2);
    driver.release();
    driver.frames(3);
    EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
    EXPECT_FALSE(driver.screen().leaving);
    // Longer than the 40 frames of a fly-out, so a choice acting late would be seen as well.
    driver.frames(60);
    EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
}

TEST_F(MenusTest, PressesDuringAFlightDoNothing) {
    startWith(2);
    go(1, ScreenId::OptionsMenu);
    driver.clickWidget(0);  // starts leaving for the sound screen
    ASSERT_TRUE(driver.screen().leaving);
    // Forgets the sounds up to here, including those of the accepted click, so any "play "
    // recorded later comes from the presses during the flights.
    media.clear();
    // Aim where "Zurück" will be in the next frame, after its fly-out step.
    const Widget zurueck = driver.screen().menuWidgets[5];
    driver.pointAt(zurueck.x + zurueck.stepX + 75, zurueck.y + zurueck.stepY + 14);
    driver.press();
    driver.frame();
    EXPECT_EQ(driver.screen().menuWidgets[5].pressed, 0);
    driver.release();
    driver.frame();
    // The first choice stands; the press on the other widget didn't replace it.
    EXPECT_EQ(driver.screen().menuChoice, 0);
    EXPECT_TRUE(media.startingWith("play ").empty());
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Sound; }, 100));
    // And during the fly-in of the next screen, where "OK" will be after its fly-in step.
    EXPECT_TRUE(driver.screen().entering);
    const Widget ok = driver.screen().menuWidgets[3];
    // The fly-in runs the steps backwards, hence minus here where the fly-out above has plus.
    driver.pointAt(ok.x - ok.stepX + 75, ok.y - ok.stepY + 14);
    driver.press();
    driver.frame();
    EXPECT_EQ(driver.screen().menuWidgets[3].pressed, 0);
    driver.release();
    driver.frame();
    EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
    EXPECT_TRUE(media.startingWith("play ").empty());
    driver.frames(60);
    EXPECT_EQ(driver.screen().id, ScreenId::Sound);
}

TEST_F(MenusTest, ZurueckDropsChangesAndSpeichernKeepsAndWritesThem) {
    startWith(2, 15);
    go(1, ScreenId::OptionsMenu);
    go(1, ScreenId::Graphics);
    driver.clickWidget(1);
    driver.clickWidget(1);
    // Each click adds one: 15, 16, 17. The change is so far only in memory.
    EXPECT_EQ(driver.files().settings.speed, 17);
    go(2, ScreenId::OptionsMenu);
    go(5, ScreenId::MainMenu);
    EXPECT_EQ(driver.files().settings.speed, 15);
    // Entering the graphics screen already wrote the file, but before the two clicks, so it still
    // holds 15.
    EXPECT_EQ(parseSettings(readFile(settingsPath())).speed, 15);

    go(1, ScreenId::OptionsMenu);
    go(3, ScreenId::GameMode);
    driver.clickWidget(0);
    EXPECT_EQ(driver.files().settings.gameMode, 3);
    go(1, ScreenId::OptionsMenu);
    EXPECT_EQ(parseSettings(readFile(settingsPath())).gameMode, 2);  // not yet written
    go(4, ScreenId::MainMenu);
    EXPECT_EQ(driver.files().settings.gameMode, 3);
    const Settings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.gameMode, 3);
    EXPECT_EQ(written.timeLimit, 30);
}

TEST_F(MenusTest, GrafikAndBegriffeSaveOnEntering) {
    startWith(2);
    go(1, ScreenId::OptionsMenu);
    go(3, ScreenId::GameMode);
    driver.clickWidget(0);  // mode 3
    go(1, ScreenId::OptionsMenu);
    go(1, ScreenId::Graphics);
    // No "Speichern" was clicked: going back to the options left the file alone, and entering the
    // graphics screen wrote mode 3.
    EXPECT_EQ(parseSettings(readFile(settingsPath())).gameMode, 3);
    go(2, ScreenId::OptionsMenu);
    go(3, ScreenId::GameMode);
    driver.clickWidget(0);  // mode 4
    go(1, ScreenId::OptionsMenu);
    go(2, ScreenId::WordFile);
    const Settings written = parseSettings(readFile(settingsPath()));
    EXPECT_EQ(written.gameMode, 4);
    // Choosing mode 4 also moves the time limit, from the stored 30 to 90; mode 3 leaves it at 30.
    EXPECT_EQ(written.timeLimit, 90);
}

// Full screen or window reaches the machine when the player saves it (the browser then asks at the next
// click), not while it is only chosen, nor after "Zurück" dropped it.
TEST_F(MenusTest, TheScreenChoiceReachesTheMachineWhenSaved) {
    startWith(2);
    HeadlessBackend& machine = driver.backend();
    go(1, ScreenId::OptionsMenu);
    go(1, ScreenId::Graphics);
    EXPECT_EQ(machine.savedScreenChoice, 0);  // entering "Grafik" saves the window as it stands
    driver.clickWidget(0);
    go(2, ScreenId::OptionsMenu);
    EXPECT_EQ(machine.savedScreenChoice, 0);
    go(5, ScreenId::MainMenu);  // "Zurück"
    EXPECT_EQ(machine.savedScreenChoice, 0);
    go(1, ScreenId::OptionsMenu);
    go(1, ScreenId::Graphics);
    // "Zurück" put the choice back to the window, so a single click selects full screen again.
    driver.clickWidget(0);
    go(2, ScreenId::OptionsMenu);
    go(4, ScreenId::MainMenu);  // "Speichern"
    EXPECT_EQ(machine.savedScreenChoice, 1);
    EXPECT_FALSE(machine.fullScreenRequested);  // the desktop's window switches at the next start
}

TEST_F(MenusTest, HighscoreIsRefusedInJustForFun) {
    startWith(1);
    // Start-up sounds must not count towards the single "play inactive" expected below.
    media.clear();
    driver.clickWidget(3);
    EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
    EXPECT_FALSE(driver.screen().leaving);
    EXPECT_EQ(media.startingWith("play inactive").size(), 1u);
    driver.frames(50);
    EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
}

TEST_F(MenusTest, SpielStartenIsRefusedWithoutAGroupUntilAFileWithGroupsIsRead) {
    // Written before the start, which reads it. A file with nothing but "[Jahre]" offers no group
    // to choose, so the stored group can't be taken up and the choice stays empty.
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "[Jahre]\r\n1989\r\n2001\r\n");
    startWith(2);
    ASSERT_EQ(driver.game().session.files.words.group, GroupChoice{});
    media.clear();
    driver.clickWidget(0);
    EXPECT_EQ(driver.screen().menuChoice, std::nullopt);
    EXPECT_EQ(media.startingWith("play inactive").size(), 1u);
    driver.frames(30);
    EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
    // A word file with groups, read while the program runs, makes it work again.
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "[Tiere]\r\nHund\r\nKatze\r\n");
    loadWordFile(driver.files(), driver.game().session.resources.fonts);
    ASSERT_NE(driver.game().session.files.words.group, GroupChoice{});
    driver.frame();
    go(0, ScreenId::Play);
}

TEST_F(MenusTest, JaEndsTheProgramAtOnceAfterAShortPause) {
    startWith(2);
    go(4, ScreenId::Quit);
    const int sleptBefore = driver.backend().totalSleptMs;
    const int shownBefore = driver.backend().framesPresented;
    const Widget ja = driver.screen().menuWidgets[0];
    driver.pointAt(ja.x + 75, ja.y + 14);
    driver.press();
    driver.frame();
    driver.release();
    // Two frames run after the readings above: the press frame, which is shown, and this one,
    // which ends the program unshown. Together they sleep 365 ms.
    EXPECT_EQ(driver.frame(), FrameResult::Shutdown);
    EXPECT_TRUE(driver.ended());
    EXPECT_FALSE(driver.screen().leaving);  // no fly-out
    EXPECT_EQ(driver.backend().totalSleptMs - sleptBefore, 15 + 350);
    EXPECT_EQ(driver.backend().framesPresented, shownBefore + 1);  // the frame of "Ja" is not shown
    EXPECT_EQ(driver.shutDownNow(), 0);
}

TEST_F(MenusTest, ThePanelMorphsToTheNextScreenWithThePulseFrozen) {
    startWith(2);
    driver.clickWidget(1);
    // Stops in the first frame of the new screen, without settling as go() would, because the
    // morph begins here.
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::OptionsMenu; }, 100));
    ASSERT_EQ(driver.screen().panels.settled, 0);
    int frames = 0;
    int previousX1 = driver.screen().panels.current.x1;
    while (driver.screen().panels.settled != 23 && frames < 100) {
        // Taken before the frame, so the check below compares two neighbouring frames.
        const int radius = driver.screen().panels.current.radius;
        driver.frame();
        ++frames;
        // At most 3 pixels of morph plus 1 of swing.
        EXPECT_LE(std::abs(driver.screen().panels.current.x1 - previousX1), 4);
        previousX1 = driver.screen().panels.current.x1;
        // The frame that completes the morph is left out, as the radius is held to the morph's
        // small steps only until then.
        if (driver.screen().panels.settled != 23) {
            EXPECT_LE(std::abs(driver.screen().panels.current.radius - radius), 3);  // only the morph moves it
        }
    }
    ASSERT_EQ(driver.screen().panels.settled, 23);
    // 40 pixels for the left edge at 3 a frame, the swing adding or taking one.
    EXPECT_GE(frames, 10);
    // At 3 + 1 = 4 pixels a frame, 40 pixels take 10 frames; at 3 - 1 = 2 they take 20, so 40
    // leaves room.
    EXPECT_LE(frames, 40);
    // The swing may still hold an edge one pixel off its target.
    EXPECT_LE(std::abs(driver.screen().panels.current.x1 - driver.screen().panels.target.x1), 1);
    EXPECT_LE(std::abs(driver.screen().panels.current.y2 - driver.screen().panels.target.y2), 1);
}

}  // namespace
}  // namespace noosle
