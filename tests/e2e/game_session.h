// Games played through the real main loop: a small word file and settings in the program folder,
// a start from the main menu, and letters, jokers and dialog buttons as a player would use them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "draw/frame_state.h"
#include "platform/platform.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "support/frame_driver.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle::testing {

inline constexpr KeyPress escape = pressedKey(Key::Escape);

// The game a driven program plays, and its clock.
inline Game& stateOf(FrameDriver& driver) { return driver.game().session.game; }
inline GameClock& clockOf(FrameDriver& driver) { return driver.game().session.game.clock; }
inline constexpr KeyPress enter = pressedKey(Key::Enter);

// The letter button at the board's index can still be guessed in the game the program plays.
inline int available(FrameDriver& driver, std::size_t index) {
    return letterOpen(stateOf(driver), driver.board()[index].letter) ? 1 : 0;
}

// A word file of three short words, and a full DeathMatch table whose last place scores 1.
inline constexpr const char* threeWords = "Ab\r\nCd\r\nEf\r\n";
inline const std::string rankedTable = "\"Eva\",10\r\n\"Jan\",8\r\n\"Kim\",3\r\n\"Lea\",2\r\n\"Max\",1\r\n";

// The message box has flown in: its button stands at home and its texts show. Only then does the name field
// take keys.
inline bool dialogHome(FrameDriver& driver) {
    const ScreenState& screen = driver.screen();
    return !screen.dialogWidgets.empty() && screen.dialog.opening == 0 &&
           screen.dialogWidgets[0].x == screen.dialogWidgets[0].homeX &&
           screen.dialogWidgets[0].y == screen.dialogWidgets[0].homeY && screen.dialog.panel.fade > 40;
}

class GameSession {
public:
    // Words are one per line under the group "Test"; the time limit follows the mode.
    GameSession(int mode, const std::string& words, const std::string& scoreFile = "") {
        const int limits[] = {0, 30, 30, 30, 90, 180};
        const std::string wordPath = driver.folder().file("Begriffe/Test.txt");
        write(wordPath, "[Test]\r\n" + words);
        write(driver.folder().file("data/settings.dat"), "0\r\n0\r\n0\r\n1\r\n\"" + wordPath +
                                                              "\"\r\n\"Test\"\r\n\" \"\r\n" + std::to_string(mode) +
                                                              "\r\n" + std::to_string(limits[mode]) + "\r\n");
        if (!scoreFile.empty()) {
            write(driver.folder().file("data/score.dat"), scoreFile);
        }
        driver.start();
    }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const std::string& relative) {
        std::ifstream in(driver.folder().file(relative), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // "Spiel Starten" on the main menu, then the play screen's fly-in.
    void startFromMenu() {
        ASSERT_TRUE(driver.settle());
        ASSERT_EQ(driver.screen().id, ScreenId::MainMenu);
        driver.clickWidget(0);
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Play; }));
        ASSERT_TRUE(driver.settle());
    }

    void typeLetter(char c) {
        driver.key(typedKey(c));
        driver.frame();
    }
    void clickLetter(char c) {
        const LetterButton& b = driver.board()[static_cast<std::size_t>(c - 'A')];
        driver.click(b.x + 14, b.y + 14);
    }
    void solveByKeys() {
        for (const char c : std::string(stateOf(driver).word)) {
            if (c >= 'A' && c <= 'Z' && !containsLetter(stateOf(driver).guessed, c)) {
                typeLetter(lowerLetter(c));
            }
        }
        driver.frame();
    }
    // Letters that the word lacks, until the gallows is complete.
    void loseByKeys() {
        for (char c = 'Z'; c >= 'A' && stateOf(driver).lost == Latch::Open && stateOf(driver).stage < 11; --c) {
            if (!containsLetter(stateOf(driver).word, c) && !containsLetter(stateOf(driver).guessed, c)) {
                typeLetter(c);
            }
        }
        driver.frame();
    }
    bool dialogHome() { return testing::dialogHome(driver); }
    // Waits for the dialog button to stand at home, then clicks it.
    void clickDialogWhenHome() {
        ASSERT_TRUE(driver.runUntil([this] { return dialogHome(); }));
        driver.clickDialogButton();
    }
    // One second of the wall clock per frame until the time is up.
    void runOutOfTime() {
        ASSERT_TRUE(driver.runUntil(
            [this] {
                backend().advanceClock(1.0);
                return stateOf(driver).timeUp;
            },
            400));
    }
    HeadlessBackend& backend() { return driver.backend(); }
    Game& state() { return stateOf(driver); }
    GameClock& clock() { return clockOf(driver); }

    FrameDriver driver;
};

// Types letters of the word (hits) or letters it lacks (misses) until the word is solved or lost.
inline void playWordByKeys(FrameDriver& driver, bool hits) {
    for (char c = 'A'; c <= 'Z' && stateOf(driver).won == Latch::Open && stateOf(driver).lost == Latch::Open; ++c) {
        if (containsLetter(stateOf(driver).word, c) == hits && !containsLetter(stateOf(driver).guessed, c)) {
            driver.key(typedKey(static_cast<char>(c - 'A' + 'a')));
            driver.frame();
        }
    }
    driver.frames(2);
}

// The score file's line for a rank of a mode, as written.
inline std::string scoreLine(const std::string& file, int mode, int rank) {
    std::istringstream in(file);
    std::string line;
    const int wanted = (mode - 2) * 6 + rank;
    for (int i = 0; i <= wanted && std::getline(in, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

inline std::string scoreFile(const std::string& deathMatchEntries) {
    std::string file = "[SpielModus = 2]\r\n" + deathMatchEntries;
    for (int mode = 3; mode <= 5; ++mode) {
        file += "[SpielModus = " + std::to_string(mode) + "]\r\n";
        for (int r = 0; r < 5; ++r) {
            file += "\"\",0\r\n";
        }
    }
    return file;
}

}  // namespace noosle::testing
