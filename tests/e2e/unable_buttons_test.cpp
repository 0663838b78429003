// The main menu's buttons that cannot act: "Spiel Starten" while no group can be played, "Highscore" in Just
// For Fun. They look inactive, a click or a key cannot choose them, and both follow the state as it changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>
#include <fstream>

#include "screens/screen_widgets.h"
#include "support/fake_dialog.h"
#include "support/frame_driver.h"
#include "support/golden.h"
#include "support/recording_media.h"
#include "widgets/focus.h"
#include "widgets/menu.h"

namespace noosle {
namespace {

using testing::FakeDialog;
using testing::FrameDriver;
using testing::matchesGolden;
using testing::RecordingMedia;

constexpr int restFrames = 60;
const std::string playable = "[Test]\r\nABC\r\n";
const std::string noLetters = "[Jahre]\r\n1989\r\n2001\r\n";  // a group of years only: nothing to play

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The word file and the settings, effects on, in the given mode; then the program starts.
void startWith(FrameDriver& driver, int mode, const std::string& words) {
    const std::string wordFile = driver.folder().file("Begriffe/test.txt");
    write(wordFile, words);
    write(driver.folder().file("data/settings.dat"), "1\r\n0\r\n0\r\n15\r\n\"" + wordFile +
                                                         "\"\r\n\"Test\"\r\n\" \"\r\n" + std::to_string(mode) + "\r\n30\r\n");
    driver.start();
}

// The main menu's widget the focus rests on, or -1.
int focusedMenuWidget(FrameDriver& driver) {
    const FocusTarget& focused = driver.game().session.focus.target;
    return focused.group == FocusGroup::Menu ? focused.index : -1;
}

// Whether the caption area of the widget shows the hover colour anywhere.
bool lit(const FrameDriver& driver, const Widget& w) {
    const Image page = driver.capture();
    for (int y = w.y + 5; y <= w.y + 24; ++y) {
        for (int x = w.x + 5; x <= w.x + 144; ++x) {
            if ((page.at(x, y) & rgbMask) == hoverColour) {
                return true;
            }
        }
    }
    return false;
}

TEST(UnableButtons, TheMainMenuRefusesWhatCannotActToThePointerAndToTheKeys) {
    using namespace mainMenuWidget;
    const struct {
        const char* state;
        int mode;
        std::string words;
        std::vector<int> unable;
        std::vector<int> tabWalk;  // from the very first frame, once round the menu
    } states[] = {
        {"Just For Fun", 1, playable, {highscore}, {startGame, options, credits, quit}},
        {"no playable group", 2, noLetters, {startGame}, {options, credits, highscore, quit}},
        {"both", 1, noLetters, {startGame, highscore}, {options, credits, quit}},
        {"neither", 3, playable, {}, {startGame, options, credits, highscore, quit}},
    };
    RecordingMedia media;
    media.realFiles = true;
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        FrameDriver driver;
        startWith(driver, s.mode, s.words);
        driver.pointOutside();
        // The keys walk the menu from the frame it appears in, while its buttons still fly.
        std::vector<int> walked;
        for (std::size_t i = 0; i <= s.tabWalk.size(); ++i) {
            driver.key(pressedKey(Key::Tab));
            driver.frame();
            walked.push_back(focusedMenuWidget(driver));
        }
        std::vector<int> expectedWalk = s.tabWalk;
        expectedWalk.push_back(s.tabWalk.front());
        EXPECT_EQ(walked, expectedWalk);
        ASSERT_TRUE(driver.settle());

        std::vector<int> refused;
        for (int i = 0; i < widgetCount(driver.screen().menuWidgets); ++i) {
            const Widget& w = driver.screen().menuWidgets[static_cast<std::size_t>(i)];
            driver.pointAt(w.x + 75, w.y + 14);
            driver.frame();
            if (std::find(s.unable.begin(), s.unable.end(), i) == s.unable.end()) {
                EXPECT_TRUE(lit(driver, w)) << w.caption;  // the pointer lights what can act
                continue;
            }
            refused.push_back(i);
            EXPECT_FALSE(lit(driver, w)) << w.caption;
            media.clear();
            driver.clickWidget(i);
            EXPECT_EQ(media.played(), std::vector<std::string>{"inactive"}) << w.caption;
            EXPECT_EQ(driver.screen().menuChoice, std::nullopt) << w.caption;
            driver.frames(50);
            EXPECT_EQ(driver.screen().id, ScreenId::MainMenu) << w.caption;
        }
        EXPECT_EQ(refused, s.unable);
    }
}

// The look comes from the state in every frame: a word file with a group chosen on the word file screen and
// the mode changed under Optionen show on the main menu as soon as it is back.
TEST(UnableButtons, TheMainMenuLooksAsTheStateIsWhenItComesBack) {
    RecordingMedia media;
    FakeDialog dialog;
    FrameDriver driver;
    startWith(driver, 1, noLetters);
    driver.screen().panels.still = true;
    const auto go = [&](int widget, ScreenId screen) {
        ASSERT_TRUE(driver.settle());
        driver.clickWidget(widget);
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == screen; }, 300));
    };
    const auto atRest = [&](const char* picture) {
        ASSERT_TRUE(driver.settle());
        driver.pointAt(630, 470);
        driver.frames(restFrames);
        EXPECT_TRUE(matchesGolden(driver.capture(), picture));
    };
    atRest("main_menu_no_group");

    const std::string words = driver.folder().file("Begriffe/Spiel.txt");
    write(words, playable);
    dialog.answer(words);
    go(1, ScreenId::OptionsMenu);
    go(2, ScreenId::WordFile);
    ASSERT_TRUE(driver.settle());
    ASSERT_TRUE(driver.chooseThroughDialog(0));
    go(2, ScreenId::OptionsMenu);
    go(4, ScreenId::MainMenu);  // "Speichern"
    atRest("main_menu");

    go(1, ScreenId::OptionsMenu);
    go(3, ScreenId::GameMode);
    ASSERT_TRUE(driver.settle());
    driver.clickWidget(0);  // Just For Fun -> DeathMatch
    go(1, ScreenId::OptionsMenu);
    go(4, ScreenId::MainMenu);
    atRest("main_menu_deathmatch");
}

}  // namespace
}  // namespace noosle
