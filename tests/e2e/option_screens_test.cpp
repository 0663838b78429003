// The option screens and the highscore screen through the real main loop.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <fstream>
#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/font.h"
#include "draw/text.h"
#include "files/highscores.h"
#include "screens/file_dialog_wait.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "support/fake_dialog.h"
#include "support/frame_driver.h"
#include "support/recording_media.h"
#include "widgets/screen_layout.h"
#include "screens/session.h"

namespace noosle {
namespace {

using testing::FakeDialog;
using testing::FrameDriver;
using testing::RecordingMedia;

// The text as the screens show it, in the same encoding as the captions; utf8Text is the one to
// compare with what the dialog program is given.
std::string shown(Text key) { return std::string(shownText(key)); }

// Replaces the whole file. Binary mode keeps the \r\n of the word lists as written, and the
// temporary stream is closed at the end of the statement, so the file is complete before the game
// reads it.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The pause between two looks at the dialog, in microseconds. It gives the separate dialog process
// time to answer, as the frames alone would rush past.
constexpr int dialogPollUs = 2000;
constexpr int dialogFramesLimit = 10000;  // 20 s: only a hung dialog program takes that long

class OptionScreensTest : public ::testing::Test {
protected:
    // The settings file must be written before start(), which loads it. The screen is then entered
    // directly and settled, and the media commands recorded so far are dropped, so a test counts
    // only what its own clicks cause.
    void startOn(ScreenId screen, const Settings& stored) {
        media.realFiles = true;
        writeFile(driver.folder().file("data/settings.dat"), formatSettings(stored));
        driver.start();
        enterScreen(driver.game().session, screen);
        ASSERT_TRUE(driver.settle());
        media.clear();
    }
    // Effects are on, so clicks can be heard in the recorded commands; the word group is the
    // choice of all groups. Tests change single fields before handing the settings to startOn.
    Settings defaults() {
        Settings s;
        s.effectsOn = 1;
        s.speed = 15;
        s.wordFile = driver.folder().file("Begriffe/Begriffe.txt");
        s.wordGroup = "[special]Alle Gruppen";
        s.musicFile = " ";
        s.gameMode = 2;
        s.timeLimit = 30;
        return s;
    }
    // A click on an action widget, and one frame more so the captions show the change.
    void act(int widget) {
        driver.clickWidget(widget);
        driver.frame();
    }
    // A click that opens the file dialog, and the frames that go on until it has answered.
    void choose(int widget) { ASSERT_TRUE(driver.chooseThroughDialog(widget)); }
    // at() throws for a widget number that does not exist, so a wrong number fails the test
    // instead of reading past the widgets.
    std::string caption(int widget) { return driver.screen().menuWidgets.at(static_cast<std::size_t>(widget)).caption; }

    FrameDriver driver;
    RecordingMedia media;
};

TEST_F(OptionScreensTest, MusicSwitchesAtOnceAndEffectsOnlyTheirFlag) {
    Settings s = defaults();
    s.musicOn = 1;
    s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");
    startOn(ScreenId::Sound, s);
    EXPECT_EQ(caption(0), shown(Text::buttonMusicOn));
    EXPECT_EQ(caption(1), shown(Text::buttonEffectsOn));
    act(0);
    EXPECT_EQ(driver.files().settings.musicOn, 0);
    EXPECT_EQ(caption(0), shown(Text::buttonMusicOff));
    // Turning music off takes a stop and a close, each sent exactly once.
    EXPECT_EQ(media.startingWith("stop bgmusic").size(), 1u);
    EXPECT_EQ(media.startingWith("close bgmusic").size(), 1u);
    // On again while silent: it starts, looping.
    media.clear();
    act(0);
    EXPECT_EQ(caption(0), shown(Text::buttonMusicOn));
    const auto plays = media.startingWith("play bgmusic");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NE(plays[0].find("repeat"), std::string::npos);
    // Off and on while it still plays: on sends no command but the position query.
    act(0);
    // Makes the recorded player report a position as if the tune were still running, so the next
    // click has nothing to start.
    media.positionAnswer = 1234;
    media.clear();
    act(0);
    EXPECT_TRUE(media.startingWith("open bgmusic").empty());
    EXPECT_TRUE(media.startingWith("play bgmusic").empty());
    EXPECT_TRUE(media.startingWith("stop bgmusic").empty());
    EXPECT_EQ(media.startingWith("position bgmusic").size(), 1u);
    // Effects: only the flag, which the next click's sounds obey.
    act(1);
    EXPECT_EQ(driver.files().settings.effectsOn, 0);
    EXPECT_EQ(caption(1), shown(Text::buttonEffectsOff));
    media.clear();
    act(1);
    EXPECT_EQ(driver.files().settings.effectsOn, 1);
    // This click is made while effects are still off, so it is silent itself although it turns
    // them on.
    EXPECT_TRUE(media.commands.empty());
}

// A settings file written by hand may hold any number for a switch; every non-zero one is on, and one
// click must still turn it off.
struct Toggle {
    ScreenId screen;
    int widget;
    // A pointer to the member, so that one test body can read and write whichever flag the row
    // names.
    int Settings::*flag;
    Text on;
    Text off;
    int stored;
};

// GoogleTest finds this through the namespace of Toggle, so it has to stay in the same one;
// without it a failing row would be printed as raw bytes.
void PrintTo(const Toggle& t, std::ostream* out) { *out << utf8Text(t.on) << ", stored as " << t.stored; }

class OptionToggles : public OptionScreensTest, public ::testing::WithParamInterface<Toggle> {};

TEST_P(OptionToggles, AnyStoredOnSwitchesOffAtTheFirstClickAndOnAgainAtTheNext) {
    const Toggle& t = GetParam();
    Settings s = defaults();
    s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");  // without one, music is off at loading
    s.*t.flag = t.stored;
    startOn(t.screen, s);
    EXPECT_EQ(caption(t.widget), shownText(t.on));
    act(t.widget);
    EXPECT_EQ(driver.files().settings.*t.flag, 0);
    EXPECT_EQ(caption(t.widget), shownText(t.off));
    act(t.widget);
    // The second click writes a plain 1, not the number stored before: -7 goes to 0 and then to 1.
    EXPECT_EQ(driver.files().settings.*t.flag, 1);
    EXPECT_EQ(caption(t.widget), shownText(t.on));
}

// The stored values are non-zero numbers other than 1, positive and negative, so code that tests
// for exactly 1 or for more than 0 fails here.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, OptionToggles,
    ::testing::Values(
        Toggle{ScreenId::Sound, 0, &Settings::musicOn, Text::buttonMusicOn, Text::buttonMusicOff, 2},
        Toggle{ScreenId::Sound, 1, &Settings::effectsOn, Text::buttonEffectsOn, Text::buttonEffectsOff, 2},
        Toggle{ScreenId::Sound, 1, &Settings::effectsOn, Text::buttonEffectsOn, Text::buttonEffectsOff, -1},
        Toggle{ScreenId::Graphics, 0, &Settings::fullScreen, Text::buttonFullScreen, Text::buttonWindowed, 2},
        Toggle{ScreenId::Graphics, 0, &Settings::fullScreen, Text::buttonFullScreen, Text::buttonWindowed, -7}));

// A cancel keeps the music chosen before; every dialog and every way of cancelling is in cancelled_choice_test.
TEST_F(OptionScreensTest, ChoosingMusicTakesThePathAndCancellingKeepsIt) {
    FakeDialog dialog;
    Settings s = defaults();
    s.musicOn = 1;
    s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");
    startOn(ScreenId::Sound, s);
    // The answer is laid down before the click, since choose() runs frames until the dialog has
    // given it.
    dialog.answer("/music/song.ogg");
    choose(2);
    EXPECT_EQ(driver.files().settings.musicFile, "/music/song.ogg");
    // The dialog is started with the folder of the sounds and with its title in UTF-8.
    EXPECT_NE(dialog.arguments().find(driver.folder().file("data/snd")), std::string::npos);
    EXPECT_NE(dialog.arguments().find(utf8Text(Text::dialogTitleMusic)), std::string::npos);
    EXPECT_TRUE(media.startingWith("play bgmusic").empty());  // not played now
    dialog.cancel();
    choose(2);
    // The song chosen a moment ago stays, not the tune from the settings file: a cancel goes back
    // one choice, not to the start.
    EXPECT_EQ(driver.files().settings.musicFile, "/music/song.ogg");
    EXPECT_EQ(caption(0), shown(Text::buttonMusicOn));
}

TEST_F(OptionScreensTest, WhileTheDialogIsOpenTheFramesGoOnAndNothingTakesAClickOrAKey) {
    FakeDialog dialog;
    Settings s = defaults();
    s.musicOn = 1;
    s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");
    startOn(ScreenId::Sound, s);
    const std::string chooseCaption = caption(2);
    dialog.answer("/music/song.ogg");
    // Keeps the dialog from answering until letGo(), so the frames in between certainly run with
    // it open.
    dialog.hold();
    driver.clickWidget(2);
    ASSERT_TRUE(fileDialogOpen(driver.game().session.fileDialog));
    driver.frame();
    EXPECT_EQ(caption(2), shown(Text::buttonWaitingForDialog));
    // The frames go on and are shown: the panels swing.
    const int presented = driver.backend().framesPresented;
    const std::vector<Colour> before = driver.capture().pixels;
    driver.frames(30);
    // Exactly one picture is presented per frame; a main loop that waited for the dialog would
    // fall short.
    EXPECT_EQ(driver.backend().framesPresented, presented + 30);
    EXPECT_NE(driver.capture().pixels, before);
    // Neither the pointer nor the keyboard reaches a widget, not even "OK".
    media.clear();
    for (const int widget : {0, 1, 3}) {
        driver.clickWidget(widget);
        driver.frame();
    }
    // Goes round by keyboard as well, trying both Enter and the space bar after a Tab.
    for (const KeyPress& key : {pressedKey(Key::Tab), pressedKey(Key::Enter), pressedKey(Key::Tab), typedKey(' ')}) {
        driver.key(key);
        driver.frame();
    }
    EXPECT_TRUE(fileDialogOpen(driver.game().session.fileDialog));
    EXPECT_EQ(driver.files().settings.musicOn, 1);
    EXPECT_EQ(driver.files().settings.effectsOn, 1);
    EXPECT_EQ(driver.screen().id, ScreenId::Sound);
    EXPECT_FALSE(driver.screen().leaving);
    EXPECT_TRUE(media.commands.empty()) << "a click sound played";
    // The player chooses: the answer arrives in a later frame, and the screen takes clicks again.
    dialog.letGo();
    // The answer comes from another process at no fixed frame, so the test runs on until the
    // dialog is closed; the sleep inside the condition paces it.
    ASSERT_TRUE(driver.runUntil(
        [&] {
            ::usleep(dialogPollUs);
            return !fileDialogOpen(driver.game().session.fileDialog);
        },
        dialogFramesLimit));
    driver.frame();
    EXPECT_EQ(driver.files().settings.musicFile, "/music/song.ogg");
    EXPECT_EQ(caption(2), chooseCaption);
    // A click that was refused above works now, which shows that the lock ends with the dialog.
    act(1);
    EXPECT_EQ(driver.files().settings.effectsOn, 0);
}

// Escape while the dialog is open closes the dialog as a cancel; the close button still ends the game, and the
// dialog with it.
TEST_F(OptionScreensTest, EscapeCancelsTheOpenDialogAndTheCloseKeyEndsBoth) {
    struct Case {
        const char* what;
        KeyPress key;
        bool ends;
    };
    const Case cases[] = {{"Escape", pressedKey(Key::Escape), false}, {"the close key", pressedKey(Key::Close), true}};
    FakeDialog dialog;
    startOn(ScreenId::WordFile, defaults());
    for (const Case& c : cases) {
        // Entered again for each case, because the restart at the end of the loop begins the game
        // anew.
        enterScreen(driver.game().session, ScreenId::WordFile);
        ASSERT_TRUE(driver.settle());
        const std::string wordFile = driver.files().settings.wordFile;
        dialog.answer(driver.folder().file("Begriffe/Anderes.txt"));  // an answer that comes too late
        dialog.hold();
        // Clears the process number of the case before; otherwise the wait below would be
        // satisfied by the old one at once.
        dialog.forgetProcess();
        driver.clickWidget(0);
        // The key may only come once the dialog program is really running, or there would be no
        // process whose end could be checked.
        ASSERT_TRUE(driver.runUntil([&] { return dialog.process() != 0; }, dialogFramesLimit)) << c.what;
        const pid_t process = dialog.process();
        driver.key(c.key);
        driver.frame();
        EXPECT_EQ(driver.ended(), c.ends) << c.what;
        if (c.ends) {
            EXPECT_EQ(driver.shutDownNow(), 0) << c.what;
        } else {
            EXPECT_FALSE(fileDialogOpen(driver.game().session.fileDialog)) << c.what;
            EXPECT_EQ(caption(0), shown(Text::buttonChooseWordFile)) << c.what;
            EXPECT_EQ(driver.files().settings.wordFile, wordFile) << c.what;
        }
        // The dialog's process is gone, reaped: no such process is left at all.
        EXPECT_NE(::kill(process, 0), 0) << c.what;
        if (!c.ends) {
            driver.key(pressedKey(Key::Escape));
            driver.frame();
            EXPECT_TRUE(driver.ended()) << c.what << ": Escape ends the game once the dialog is closed";
        }
        // Both cases have ended the game by now, the first through its second Escape, so each loop
        // leaves a fresh one behind.
        driver.restart();
    }
}

TEST_F(OptionScreensTest, TheGroupButtonStepsThroughGroupsAllAndRandom) {
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "[A]\r\nHund\r\n[B]\r\nBaum\r\n");
    Settings s = defaults();
    s.wordGroup = "A";
    startOn(ScreenId::WordFile, s);
    ASSERT_EQ(driver.game().session.files.words.groups.size(), 2u);
    EXPECT_EQ(driver.screen().menuWidgets[1].inactive, 0);
    // Each row is one click: the caption and the stored group, which for "all" and "random" is a
    // token and not the caption. From A the clicks give B, all, random, then A and B again, so the
    // round is closed.
    const std::pair<std::string, std::string> expected[] = {
        {"B", "B"},
        {shown(Text::groupAll), std::string(allGroupsToken)},
        {shown(Text::groupRandom), std::string(randomGroupToken)},
        {"A", "A"},
        {"B", "B"},
    };
    EXPECT_EQ(caption(1), "A");
    // Inside the loop shown is the caption from the row and hides the function of that name.
    for (const auto& [shown, group] : expected) {
        act(1);
        EXPECT_EQ(caption(1), shown);
        EXPECT_EQ(driver.files().settings.wordGroup, group);
    }
}

TEST_F(OptionScreensTest, WithoutGroupsTheGroupButtonRefusesFromTheFirstFrame) {
    writeFile(driver.folder().file("Begriffe/Begriffe.txt"), "[Jahre]\r\n1989\r\n2001\r\n");
    Settings s = defaults();
    // Sets up by hand what startOn does, because startOn settles the screen and the first frame
    // would be gone.
    media.realFiles = true;
    writeFile(driver.folder().file("data/settings.dat"), formatSettings(s));
    driver.start();
    enterScreen(driver.game().session, ScreenId::WordFile);
    driver.frame();
    // Checked after a single frame: the button must be inactive before anyone can click it, not
    // only after a refused click.
    EXPECT_EQ(driver.screen().menuWidgets[1].inactive, 1);
    EXPECT_EQ(caption(1), shown(Text::groupNotFound));
    ASSERT_TRUE(driver.settle());
    const std::string group = driver.files().settings.wordGroup;
    media.clear();
    act(1);
    // The click leaves the choice at its default and the stored group as it was; all it causes is
    // the sound of an inactive button.
    EXPECT_EQ(driver.game().session.files.words.group, GroupChoice{});
    EXPECT_EQ(driver.files().settings.wordGroup, group);
    EXPECT_EQ(media.startingWith("play inactive").size(), 1u);
}

TEST_F(OptionScreensTest, ANewWordFileIsReadAtOnceAndCancelKeepsTheOld) {
    FakeDialog dialog;
    const std::string other = driver.folder().file("Begriffe/Tiere.txt");
    writeFile(other, "[Tiere]\r\nHund\r\nKatze\r\n[Pflanzen]\r\nBaum\r\n");
    startOn(ScreenId::WordFile, defaults());
    const std::string before = driver.files().settings.wordFile;
    // The cancel comes first, while the old file is still the chosen one, so a path lost by
    // cancelling would show.
    dialog.cancel();
    choose(0);
    EXPECT_EQ(driver.files().settings.wordFile, before);
    EXPECT_NE(dialog.arguments().find(driver.folder().file("Begriffe")), std::string::npos);
    dialog.answer(other);
    choose(0);
    EXPECT_EQ(driver.files().settings.wordFile, other);
    // The name, the groups and the caption below all change without a restart or a new screen.
    EXPECT_EQ(driver.game().session.files.wordFileName, "Tiere.txt");
    EXPECT_EQ(driver.game().session.files.words.groups.size(), 2u);
    EXPECT_EQ(caption(1), shown(Text::groupAll));  // the stored choice of all groups holds in the new file
}

TEST_F(OptionScreensTest, AMissingDialogKeepsTheOldChoice) {
    Settings s = defaults();
    s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");
    startOn(ScreenId::Sound, s);
    // No dialog program on PATH at all: nothing was asked, so nothing is cancelled.
    const char* path = std::getenv("PATH");
    // Copied at once, since the pointer from getenv may no longer be valid after setenv has
    // changed the variable.
    const std::string savedPath = path != nullptr ? path : "";
    ::setenv("PATH", driver.folder().file("no-programs-here").c_str(), 1);
    // act() and not choose(): no dialog opens, so there is no answer to wait for.
    act(2);
    EXPECT_EQ(driver.files().settings.musicFile, s.musicFile);
    enterScreen(driver.game().session, ScreenId::WordFile);
    ASSERT_TRUE(driver.settle());
    act(0);
    EXPECT_EQ(driver.files().settings.wordFile, s.wordFile);
    ::setenv("PATH", savedPath.c_str(), 1);
}

// The ink of a text drawn alone on an empty page at the place of the file name.
std::vector<std::pair<int, int>> inkOf(const Font& font, std::string_view text, Colour textColour) {
    // The work page is shared with the running game, so its picture is kept here and put back
    // before returning.
    const Image saved = workPage();
    workPage() = createImage(pageWidth, pageHeight);
    drawText(font, 170, 300, text, textColour, keyColour);
    std::vector<std::pair<int, int>> ink;
    for (int y = 300; y < 330; ++y) {
        for (int x = 170; x < pageWidth; ++x) {
            // Only the colour bits are compared; anything a pixel holds beyond them would spoil
            // the match.
            if ((workPage().at(x, y) & rgbMask) == (textColour & rgbMask)) {
                ink.emplace_back(x, y);
            }
        }
    }
    workPage() = saved;
    return ink;
}

TEST_F(OptionScreensTest, AFileNameFromTheFileSystemIsDrawnAsTheCodePageShowsIt) {
    FakeDialog dialog;
    // The file system name holds the umlaut as the two UTF-8 bytes C3 B6; the page must show it as
    // the single byte F6 of the code page.
    const std::string chosen = driver.folder().file("Begriffe/W\xC3\xB6rter.txt");
    writeFile(chosen, "[Tiere]\r\nHund\r\n");
    startOn(ScreenId::WordFile, defaults());
    dialog.answer(chosen);
    choose(0);
    EXPECT_EQ(driver.files().settings.wordFile, chosen);  // the path keeps its bytes
    driver.frames(2);
    const Image page = driver.capture();
    const Colour textColour = driver.game().session.looks.textColour();
    // True if each ink point of the text has the text colour on the page. Further ink does not
    // disturb it, and a text without ink would pass, so the wrong spelling below has to fail to
    // give the check its meaning.
    const auto shows = [&](std::string_view text) {
        for (const auto& [x, y] : inkOf(driver.game().session.resources.fonts.regular, text, textColour)) {
            if ((page.at(x, y) & rgbMask) != (textColour & rgbMask)) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(shows(filled(shownText(Text::wordFileChosen), {"W\xF6rter.txt"})));
    EXPECT_FALSE(shows(filled(shownText(Text::wordFileChosen), {"W\xC3\xB6rter.txt"})));
}

TEST_F(OptionScreensTest, GameModesCycleWithTheirTimeLimits) {
    Settings s = defaults();
    s.gameMode = 1;
    s.timeLimit = 90;
    startOn(ScreenId::GameMode, s);
    EXPECT_EQ(caption(0), shown(Text::modeJustForFun));
    // Timed modes set their own limit and "just for fun" sets 0, but death match leaves the limit
    // alone: it shows 90 at first, kept from the settings, and 0 at the end, kept from the mode
    // before it.
    const struct {
        std::string caption;
        int timeLimit;
    } expected[] = {{shown(Text::modeDeathMatch), 90}, {shown(Text::modeTimed30), 30},
                    {shown(Text::modeTimed90), 90},    {shown(Text::modeTimed180), 180},
                    {shown(Text::modeJustForFun), 0},  {shown(Text::modeDeathMatch), 0}};
    for (const auto& e : expected) {
        act(0);
        EXPECT_EQ(caption(0), e.caption);
        EXPECT_EQ(driver.files().settings.timeLimit, e.timeLimit) << e.caption;
    }
}

TEST_F(OptionScreensTest, GraphicsSetTheNextStartAndTheSpeed) {
    Settings s = defaults();
    // One below the top of the range: the first click gives 30, the second wraps round to 1.
    s.speed = 29;
    startOn(ScreenId::Graphics, s);
    EXPECT_EQ(caption(0), shown(Text::buttonWindowed));
    EXPECT_EQ(caption(1), filled(shownText(Text::buttonSpeedValue), {"29"}));
    act(1);
    EXPECT_EQ(caption(1), filled(shownText(Text::buttonSpeedValue), {"30"}));
    act(1);
    EXPECT_EQ(driver.files().settings.speed, 1);
    EXPECT_EQ(caption(1), filled(shownText(Text::buttonSpeedValue), {"1"}));
    act(0);
    EXPECT_EQ(driver.files().settings.fullScreen, 1);
    EXPECT_EQ(caption(0), shown(Text::buttonFullScreen));
    // The click only stores the wish; the running window is not asked to change.
    EXPECT_FALSE(driver.backend().fullScreenRequested);
}

TEST_F(OptionScreensTest, TheHighscoreScreenShowsTheTableOfTheModeWithRankOneBrighter) {
    Settings s = defaults();
    s.gameMode = 4;
    startOn(ScreenId::Highscore, s);
    EXPECT_EQ(driver.screen().title, shownText(Text::highscoreTitleTimed90));
    // The table's first index is the game mode, so these rows go to the table of mode 4 that the
    // title names.
    driver.files().scores.tables[4][0] = {"Erika", 12};
    driver.files().scores.tables[4][1] = {"Max", 7};
    driver.frames(2);
    const Image page = driver.capture();
    // Count the text colour and the darker one on the lines of rank 1 and rank 2.
    const int h = driver.game().session.resources.fonts.bold.height;
    const Colour bright = driver.game().session.looks.textColour();
    // Takes 0x28 from each of the three colour channels. This works only while each of them is at
    // least 0x28, as a smaller one would borrow from its neighbour.
    const Colour dark = bright - 0x282828;
    auto count = [&](int rank, Colour colour) {
        int n = 0;
        // Rank r fills the rows from 110 + r * h up to, but not including, 110 + (r + 1) * h, so
        // the lines of two ranks do not share a row.
        for (int y = 110 + rank * h; y < 110 + (rank + 1) * h; ++y) {
            for (int x = 100; x < 560; ++x) {
                n += (page.at(x, y) & rgbMask) == colour ? 1 : 0;
            }
        }
        return n;
    };
    // More than 50 points of the right colour means real text and not a stray match; the other
    // colour must be missing from the line altogether.
    EXPECT_GT(count(1, bright), 50);
    EXPECT_EQ(count(1, dark), 0);
    EXPECT_GT(count(2, dark), 50);
    EXPECT_EQ(count(2, bright), 0);
}

TEST_F(OptionScreensTest, TheHighscoreTitleComesFromTheSecondFrame) {
    Settings s = defaults();
    s.gameMode = 2;
    media.realFiles = true;
    writeFile(driver.folder().file("data/settings.dat"), formatSettings(s));
    // Not through startOn, whose settling would run past the first frame and the plain title with
    // it.
    driver.start();
    enterScreen(driver.game().session, ScreenId::Highscore);
    EXPECT_EQ(driver.screen().title, shownText(Text::titleHighscore));
    driver.frame();
    EXPECT_EQ(driver.screen().title, shownText(Text::highscoreTitleDeathMatch));
}

}  // namespace
}  // namespace noosle
