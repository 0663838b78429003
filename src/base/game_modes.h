// The five game modes' rules, one row each. The settings, the score file, the layouts, the screens and the
// game itself read them here; the table stands on this low floor because the settings and score readers under
// the rules need it too. What the player reads of a mode is the screens' (screens/mode_texts.h).
#pragma once

#include <array>
#include <string_view>

namespace noosle {

struct GameMode {
    int number;           // gameMode as the settings store it
    int timeLimit;        // seconds of a timed game; 0: untimed
    bool keepsTimeLimit;  // choosing this mode leaves the setting timeLimit as it was
    int scoreTable;       // the mode's highscore table in highscores; 0: none
    bool gallowsPerWord;  // every word hangs on a fresh gallows; else the gallows carries on through the game

    constexpr bool timed() const { return timeLimit > 0; }
    constexpr bool hasTable() const { return scoreTable > 0; }
};

// The tables are kept by the mode's own number, so that the score file's headers, the stored gameMode and
// the table index are one number. Choosing "Just For Fun" sets the time limit to 0 and "DeathMatch" keeps
// whatever limit was set: deliberate and harmless, the untimed modes never read the limit and the settings
// loader repairs a 0.
inline constexpr std::array<GameMode, 5> gameModes = {{
    {1, 0, false, 0, false},
    {2, 0, true, 2, false},
    {3, 30, false, 3, true},
    {4, 90, false, 4, true},
    {5, 180, false, 5, true},
}};

inline constexpr int firstGameMode = gameModes.front().number;
inline constexpr int lastGameMode = gameModes.back().number;

// The row of a stored gameMode; null for a number that names no mode.
constexpr const GameMode* findGameMode(int number) {
    for (const GameMode& mode : gameModes) {
        if (mode.number == number) {
            return &mode;
        }
    }
    return nullptr;
}

constexpr bool isTimedMode(int number) {
    const GameMode* mode = findGameMode(number);
    return mode != nullptr && mode->timed();
}

constexpr bool hasScoreTable(int number) {
    const GameMode* mode = findGameMode(number);
    return mode != nullptr && mode->hasTable();
}

// One of the time limits a timed mode plays.
constexpr bool isTimeLimit(int seconds) {
    for (const GameMode& mode : gameModes) {
        if (mode.timed() && mode.timeLimit == seconds) {
            return true;
        }
    }
    return false;
}

// The limit of the first timed mode: what a missing or damaged limit falls back on.
constexpr int firstTimeLimit() {
    for (const GameMode& mode : gameModes) {
        if (mode.timed()) {
            return mode.timeLimit;
        }
    }
    return 0;
}

// The highest table index, so the tables can be sized.
constexpr int lastScoreTable() {
    int last = 0;
    for (const GameMode& mode : gameModes) {
        last = mode.scoreTable > last ? mode.scoreTable : last;
    }
    return last;
}

}  // namespace noosle
