// A file choice the player cancels changes nothing, whichever dialog the desktop has and however the choice
// ends without a file: after "OK" and "Speichern" the settings file holds what it held, the music plays on,
// and the word file's groups stand as they stood.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "draw/frame_state.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "platform/player_texts.h"
#include "screens/file_dialog_wait.h"
#include "screens/screen_widgets.h"
#include "screens/session.h"
#include "support/fake_dialog.h"
#include "support/fake_portal.h"
#include "support/frame_driver.h"
#include "support/recording_media.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

using namespace std::chrono_literals;
using testing::FakeDialog;
using testing::FakePortal;
using testing::FrameDriver;
using testing::PrivateSessionBus;
using testing::RecordingMedia;

constexpr int dialogPollUs = 2000;
constexpr int dialogFramesLimit = 10000;  // 20 s: only a hung dialog takes that long

enum class Desktop { Zenity, Kdialog, Portal };

// How the dialog ends without a file.
enum class Ending {
    CancelButton,  // the dialog's own cancel: exit 1, or the portal's response 1
    NoPath,        // the program ends well but names no file; the portal ends "otherwise" (response 2)
    Escape,        // Escape in the game while the dialog is open
};

struct CancelCase {
    const char* what;
    Desktop desktop;
    Ending ending;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.what; }

// The two choices of a file, each on its screen.
struct FileButton {
    const char* what;
    ScreenId screen;
    int widget;
    int ok;
};

void PrintTo(const FileButton& b, std::ostream* out) { *out << b.what; }

const CancelCase cancelCases[] = {
    {"zenity, cancelled", Desktop::Zenity, Ending::CancelButton},
    {"zenity, no path", Desktop::Zenity, Ending::NoPath},
    {"zenity, Escape", Desktop::Zenity, Ending::Escape},
    {"kdialog, cancelled", Desktop::Kdialog, Ending::CancelButton},
    {"kdialog, Escape", Desktop::Kdialog, Ending::Escape},
    {"portal, cancelled", Desktop::Portal, Ending::CancelButton},
    {"portal, ended otherwise", Desktop::Portal, Ending::NoPath},
    {"portal, Escape", Desktop::Portal, Ending::Escape},
};

const FileButton fileButtons[] = {
    {"music", ScreenId::Sound, soundWidget::chooseMusic, soundWidget::ok},
    {"word file", ScreenId::WordFile, wordFileWidget::chooseFile, wordFileWidget::ok},
};

class CancelledChoice : public ::testing::TestWithParam<std::tuple<CancelCase, FileButton>> {
protected:
    // Music on with the game's tune, playing; a word file of two groups with the second chosen, so that a
    // group reset would show.
    void startGame() {
        media.realFiles = true;
        media.positionAnswer = 1000;
        const std::string words = driver.folder().file("Begriffe/Klasse 3b.txt");
        std::ofstream(words, std::ios::binary) << "[Tiere]\r\nHund\r\n[Obst]\r\nApfel\r\n";
        Settings s;
        s.effectsOn = 1;
        s.musicOn = 1;
        s.speed = 15;
        s.wordFile = words;
        s.wordGroup = "Obst";
        s.musicFile = driver.folder().file("data/snd/noosle_tune.wav");
        s.gameMode = 2;
        s.timeLimit = 30;
        std::ofstream(driver.folder().file("data/settings.dat"), std::ios::binary) << formatSettings(s);
        driver.start();
        ASSERT_TRUE(driver.settle());
    }
    std::string storedSettings() { return readWholeFile(driver.folder().file("data/settings.dat")); }
    bool dialogOpen() { return fileDialogOpen(driver.game().session.fileDialog); }

    FakeDialog program;  // first: it takes the session bus away; a portal case brings its own
    FrameDriver driver;
    RecordingMedia media;
};

TEST_P(CancelledChoice, ChangesNothingAndSavingKeepsTheSettings) {
    const auto& [c, button] = GetParam();
    std::optional<PrivateSessionBus> bus;
    std::optional<FakePortal> portal;
    if (c.desktop == Desktop::Portal) {
        bus.emplace();
        portal.emplace();
        if (c.ending == Ending::Escape) {
            portal->stayOpen();
        } else {
            portal->answer(c.ending == Ending::CancelButton ? 1 : 2, "", 20ms);
        }
    } else {
        if (c.desktop == Desktop::Kdialog) {
            program.kdialogOnly();
        }
        if (c.ending == Ending::NoPath) {
            program.answer("");
        } else {
            program.cancel();
        }
        if (c.ending == Ending::Escape) {
            program.hold();
        }
    }
    startGame();
    const std::string before = storedSettings();
    const Settings settingsBefore = driver.files().settings;
    const auto groupsBefore = driver.files().words.groups;

    enterScreen(driver.game().session, button.screen);
    ASSERT_TRUE(driver.settle());
    media.clear();
    driver.clickWidget(button.widget);
    ASSERT_TRUE(dialogOpen());
    if (c.ending == Ending::Escape) {
        // Escape once the dialog is up: the program has started, or the portal has the request.
        ASSERT_TRUE(driver.runUntil(
            [&] {
                ::usleep(dialogPollUs);
                return portal ? portal->request().has_value() : program.process() != 0;
            },
            dialogFramesLimit));
        driver.key(pressedKey(Key::Escape));
    }
    ASSERT_TRUE(driver.runUntil(
        [&] {
            ::usleep(dialogPollUs);
            return !dialogOpen();
        },
        dialogFramesLimit));
    driver.frame();
    ASSERT_FALSE(driver.ended());
    if (c.desktop == Desktop::Kdialog) {
        EXPECT_NE(program.arguments().find("--getopenfilename"), std::string::npos) << "kdialog was asked";
    }
    EXPECT_EQ(driver.files().settings.musicFile, settingsBefore.musicFile);
    EXPECT_EQ(driver.files().settings.wordFile, settingsBefore.wordFile);
    EXPECT_EQ(driver.files().settings.wordGroup, "Obst");
    EXPECT_EQ(driver.screen().menuWidgets.at(0).caption,
              shownText(button.screen == ScreenId::Sound ? Text::buttonMusicOn : Text::buttonChooseWordFile));

    // "OK", then "Speichern" in the options menu.
    driver.clickWidget(button.ok);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::OptionsMenu; }));
    ASSERT_TRUE(driver.settle());
    driver.clickWidget(optionsWidget::save);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::MainMenu; }));

    EXPECT_EQ(storedSettings(), before);
    EXPECT_EQ(driver.files().words.groups, groupsBefore);
    EXPECT_TRUE(media.startingWith("stop bgmusic").empty()) << "the music was stopped";
    EXPECT_TRUE(media.startingWith("open bgmusic").empty()) << "the music was started anew";
}

INSTANTIATE_TEST_SUITE_P(EveryDialogAndEveryEnding, CancelledChoice,
                         ::testing::Combine(::testing::ValuesIn(cancelCases), ::testing::ValuesIn(fileButtons)));

}  // namespace
}  // namespace noosle
