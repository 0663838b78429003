// What the player reads of each game mode: its caption on the game-mode screen and its highscore screen's title.
#pragma once

#include <array>

#include "base/game_modes.h"
#include "platform/player_texts.h"

namespace noosle {

struct ModeTexts {
    int number;           // the mode's number in base/game_modes.h
    Text caption;         // on the game-mode screen
    Text highscoreTitle;  // the highscore screen's title; a mode without a table has the plain one
};

inline constexpr std::array<ModeTexts, 5> modeTexts = {{
    {1, Text::modeJustForFun, Text::titleHighscore},
    {2, Text::modeDeathMatch, Text::highscoreTitleDeathMatch},
    {3, Text::modeTimed30, Text::highscoreTitleTimed30},
    {4, Text::modeTimed90, Text::highscoreTitleTimed90},
    {5, Text::modeTimed180, Text::highscoreTitleTimed180},
}};

// The texts of a mode's number; the first mode's for a number that names none.
constexpr const ModeTexts& textsOfMode(int number) {
    for (const ModeTexts& texts : modeTexts) {
        if (texts.number == number) {
            return texts;
        }
    }
    return modeTexts.front();
}

constexpr bool everyModeHasItsTexts() {
    if (modeTexts.size() != gameModes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < gameModes.size(); ++i) {
        if (modeTexts[i].number != gameModes[i].number) {
            return false;
        }
    }
    return true;
}
static_assert(everyModeHasItsTexts(), "a game mode's row and its texts' row stand at the same place");

}  // namespace noosle
