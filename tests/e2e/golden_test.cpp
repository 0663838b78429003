// Every screen state the player meets, compared pixel for pixel with the pictures in tests/golden/.
// The panels stand still and the clock and the seed are fixed, so a page at rest is always the same.
// After an intended change of the look: scripts/update-goldens.sh, then review the changed pictures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "platform/platform.h"
#include "screens/play_rules.h"
#include "widgets/screen_layout.h"
#include "support/golden.h"

namespace noosle {
namespace {

using testing::FrameDriver;
using testing::GameSession;
using testing::matchesGolden;

// Frames after a fly-in until the texts and pictures have faded up and the title stands.
constexpr int restFrames = 60;
// The table of the real-window DeathMatch game after its entry.
const std::string rankedTable = "\"Eva\",10\r\n\"Jan\",8\r\n\"Tester\",6\r\n\"Kim\",3\r\n\"Lea\",2\r\n";

class Golden : public ::testing::Test {
protected:

    // The same files as the real-window tests write: effects on, music off, speed 15, one group "Test",
    // so that their window can be compared with these pictures.
    static void writeSetup(FrameDriver& driver, int mode, int limit, const std::string& wordFile = "[Test]\r\nABC\r\n") {
        const std::string words = driver.folder().file("Begriffe/test.txt");
        GameSession::write(words, wordFile);
        GameSession::write(driver.folder().file("data/settings.dat"),
                           "1\r\n0\r\n0\r\n15\r\n\"" + words + "\"\r\n\"Test\"\r\n\" \"\r\n" +
                               std::to_string(mode) + "\r\n" + std::to_string(limit) + "\r\n");
    }

    static void atRest(FrameDriver& driver) {
        ASSERT_TRUE(driver.settle());
        driver.frames(restFrames);
    }

    // Through the widgets of each screen on the way, the pointer away from every button at the end.
    static void goThrough(FrameDriver& driver, const std::vector<int>& widgets) {
        for (const int widget : widgets) {
            ASSERT_TRUE(driver.settle());
            driver.clickWidget(widget);
            driver.frame();
            ASSERT_TRUE(driver.runUntil([&] { return !driver.screen().leaving; }, 200));
        }
        driver.pointAt(630, 470);
        atRest(driver);
    }

    static void runDialogToRest(GameSession& game) {
        ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().dialog.opening == 0 && game.driver.screen().dialog.panel.fade >= 160; }, 200));
        game.driver.frames(restFrames);
    }
};

TEST_F(Golden, ShellScreens) {
    const struct {
        std::vector<int> widgets;
        const char* picture;
    } screens[] = {
        {{1}, "options_menu"},
        {{1, 0}, "sound_screen"},
        {{1, 1}, "graphics_screen"},
        {{1, 2}, "word_file_screen"},
        {{1, 3}, "game_mode_screen"},
        {{2}, "credits"},
        {{4}, "quit_question"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.picture);
        FrameDriver driver;
        writeSetup(driver, 2, 30);
        driver.start();
        driver.screen().panels.still = true;
        goThrough(driver, screen.widgets);
        EXPECT_TRUE(matchesGolden(driver.capture(), screen.picture));
    }
}

// A button that cannot act wears the inactive picture: "Spiel Starten" while no group can be played,
// "Highscore" in Just For Fun, the first start's mode.
TEST_F(Golden, MainMenuByWhatItsButtonsCanDo) {
    const struct {
        int mode;
        const char* words;
        const char* picture;
    } states[] = {
        {1, "[Test]\r\nABC\r\n", "main_menu"},
        {2, "[Test]\r\nABC\r\n", "main_menu_deathmatch"},
        {1, "[Jahre]\r\n1989\r\n", "main_menu_no_group"},
        {2, "[Jahre]\r\n1989\r\n", "main_menu_no_group_deathmatch"},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.picture);
        FrameDriver driver;
        writeSetup(driver, state.mode, 30, state.words);
        driver.start();
        driver.screen().panels.still = true;
        goThrough(driver, {});
        EXPECT_TRUE(matchesGolden(driver.capture(), state.picture));
    }
}

// The keyboard's focus frame on a menu button, and a button held down by the pointer, its caption moved; in
// the first start's mode.
TEST_F(Golden, MainMenuFocusedAndPressed) {
    {
        FrameDriver driver;
        writeSetup(driver, 1, 30);
        driver.start();
        driver.screen().panels.still = true;
        goThrough(driver, {});
        driver.key(pressedKey(Key::Tab));
        driver.frames(restFrames);
        EXPECT_TRUE(matchesGolden(driver.capture(), "main_menu_focus"));
    }
    FrameDriver driver;
    writeSetup(driver, 1, 30);
    driver.start();
    driver.screen().panels.still = true;
    goThrough(driver, {});
    const Widget& options = driver.screen().menuWidgets[1];
    driver.pointAt(options.x + 75, options.y + 14);
    driver.press();
    driver.frames(2);
    EXPECT_TRUE(matchesGolden(driver.capture(), "main_menu_button_pressed"));
}

TEST_F(Golden, MainMenuWithoutTheDataFolder) {
    FrameDriver driver(testing::ProgramFolder::Content::WithoutData);
    driver.start();
    driver.screen().panels.still = true;
    goThrough(driver, {});
    EXPECT_TRUE(matchesGolden(driver.capture(), "main_menu_without_data"));
}

TEST_F(Golden, HighscoreScreenWithEntries) {
    FrameDriver driver;
    writeSetup(driver, 2, 30);
    GameSession::write(driver.folder().file("data/score.dat"), testing::scoreFile(rankedTable));
    driver.start();
    driver.screen().panels.still = true;
    goThrough(driver, {3});
    EXPECT_TRUE(matchesGolden(driver.capture(), "highscore_screen"));
}

TEST_F(Golden, PlayScreenInTheMiddleOfAGame) {
    GameSession game(3, "Bunte Blumenwiese\r\n");
    game.driver.screen().panels.still = true;
    game.startFromMenu();
    for (const char c : std::string("euxqk")) {
        game.typeLetter(c);
    }
    game.driver.clickWidget(exclusionJokerWidget);
    ASSERT_EQ(game.state().stage, 3);
    const LetterButton& a = game.driver.board()[0];
    game.driver.pointAt(a.x + 10, a.y + 10);
    game.driver.frames(restFrames);
    EXPECT_TRUE(matchesGolden(game.driver.capture(), "play_screen_letter_hovered"));

    const LetterButton& m = game.driver.board()['M' - 'A'];
    game.driver.pointAt(m.x + 10, m.y + 10);
    game.driver.press();
    game.driver.frames(2);
    EXPECT_TRUE(matchesGolden(game.driver.capture(), "play_screen_letter_pressed"));
}

TEST_F(Golden, PlayScreenAtTheStartOfAGame) {
    GameSession game(2, "ABC\r\n");
    game.driver.screen().panels.still = true;
    game.startFromMenu();
    game.driver.pointAt(630, 470);
    game.driver.frames(restFrames);
    EXPECT_TRUE(matchesGolden(game.driver.capture(), "play_screen_start"));
}

// The focus frame on a letter, reached by the arrows in space, and on a joker, reached back round the end.
TEST_F(Golden, PlayScreenWithTheFocus) {
    const struct {
        std::vector<KeyPress> keys;
        const char* picture;
    } cases[] = {
        {{pressedKey(Key::Tab), pressedKey(Key::Down), pressedKey(Key::Right)}, "play_screen_focus_letter"},
        {{pressedKey(Key::Tab), pressedKey(Key::BackTab), pressedKey(Key::BackTab), pressedKey(Key::BackTab)},
         "play_screen_focus_joker"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameSession game(2, "ABC\r\n");
        game.driver.screen().panels.still = true;
        game.startFromMenu();
        game.driver.pointAt(630, 470);
        for (const KeyPress& key : c.keys) {
            game.driver.key(key);
            game.driver.frame();
        }
        game.driver.frames(restFrames);
        EXPECT_TRUE(matchesGolden(game.driver.capture(), c.picture));
    }
}

// Each message at the end of a word, at rest; where a highscore is reached, with a name typed. The games are
// those of the real-window tests (one word "ABC", tables empty), so that their window can be compared.
TEST_F(Golden, RoundEndDialogs) {
    const auto solved = [](GameSession& game) {
        game.driver.type("abc");
        game.driver.frames(4);
    };
    const auto solvedThenLost = [solved](GameSession& game) {
        solved(game);
        game.clickDialogWhenHome();
        ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open && !game.driver.screen().leaving; }, 200));
        game.driver.pointAt(630, 470);
        game.driver.type("defghijklmn");
        game.driver.frames(12);
    };
    const auto solvedLostThenTimeUp = [solvedThenLost](GameSession& game) {
        solvedThenLost(game);
        game.clickDialogWhenHome();
        ASSERT_TRUE(game.driver.runUntil([&] { return game.state().lost == Latch::Open && !game.driver.screen().leaving; }, 200));
        game.driver.pointAt(630, 470);
        game.runOutOfTime();
    };
    const struct {
        const char* picture;
        int mode;
        std::function<void(GameSession&)> play;
        const char* name;
    } cases[] = {
        {"dialog_solved", 1, solved, ""},
        {"dialog_solved_timed", 3, solved, ""},
        {"dialog_lost", 1, solvedThenLost, ""},
        {"dialog_lost_timed", 4, solvedThenLost, ""},
        {"dialog_name_empty", 2, solvedThenLost, ""},
        {"dialog_name_typed", 2, solvedThenLost, "Zorro"},
        {"dialog_time_up_name_typed", 3, solvedLostThenTimeUp, "Uhr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameSession game(c.mode, "ABC\r\n");
        game.driver.screen().panels.still = true;
        game.startFromMenu();
        game.driver.pointAt(630, 470);
        c.play(game);
        // The name field opens once the message box has arrived.
        ASSERT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 400));
        game.driver.type(c.name);
        runDialogToRest(game);
        EXPECT_TRUE(matchesGolden(game.driver.capture(), c.picture));
    }
}

}  // namespace
}  // namespace noosle
