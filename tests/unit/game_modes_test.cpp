#include <gtest/gtest.h>

#include <string>

#include "base/game_modes.h"
#include "files/highscores.h"
#include "platform/player_texts.h"
#include "rules/moves.h"
#include "screens/mode_texts.h"

namespace noosle {
namespace {

// The stage of the gallows on the next word after a word of a game of the mode that missed six letters.
int stageOnTheNextWord(int mode) {
    const WordLists words{{{"Test", "HUND"}, {"Test", "ESEL"}}, {"Test"}, {GroupChoice::Kind::One, 0}};
    Game game;
    apply(game, NewGame{&words, mode, 30});
    for (const char c : absentLetters(game.word).substr(0, 6)) {
        apply(game, GuessLetter{c});
    }
    apply(game, NextWord{&words, {}});
    return game.stage;
}

// The score file with every table empty but the given mode's, whose five places all hold 5 points.
std::string scoresWithFullTable(int fullMode) {
    std::string file;
    for (const GameMode& mode : gameModes) {
        if (!mode.hasTable()) {
            continue;
        }
        file += "[SpielModus = " + std::to_string(mode.number) + "]\r\n";
        for (int rank = 0; rank < ranks; ++rank) {
            file += mode.number == fullMode ? "\"Eva\",5\r\n" : "\"\",0\r\n";
        }
    }
    return file;
}

// Each mode of the table plays as its row says: a timed mode hangs every word on a fresh gallows and its limit
// is one the settings keep, and a mode with a table enters results into its own table of the score file.
TEST(GameModes, EveryModePlaysAsItsRowSays) {
    for (const GameMode& mode : gameModes) {
        SCOPED_TRACE(mode.number);
        EXPECT_EQ(findGameMode(mode.number), &mode);
        EXPECT_EQ(stageOnTheNextWord(mode.number), mode.timed() ? 0 : 6);
        if (mode.timed()) {
            EXPECT_TRUE(isTimeLimit(mode.timeLimit));
        }
        const ScoreTables empty{};
        EXPECT_EQ(entersTable(empty, 1, mode.number), mode.hasTable());
        if (!mode.hasTable()) {
            continue;
        }
        // Only this mode's own table, read from its place in the file, keeps a result of 5 out.
        const ScoreTables tables = parseScores(scoresWithFullTable(mode.number));
        for (const GameMode& other : gameModes) {
            EXPECT_EQ(entersTable(tables, 5, other.number), other.hasTable() && other.number != mode.number)
                << "against mode " << other.number;
        }
        EXPECT_TRUE(entersTable(tables, 6, mode.number));
    }
}

// The modes the player steps through, and what they show; a number the table lacks is no mode.
TEST(GameModes, TheFiveModesAndNoOthers) {
    const std::pair<int, Text> shown[] = {{1, Text::modeJustForFun},
                                          {2, Text::modeDeathMatch},
                                          {3, Text::modeTimed30},
                                          {4, Text::modeTimed90},
                                          {5, Text::modeTimed180}};
    ASSERT_EQ(gameModes.size(), std::size(shown));
    for (const auto& [number, caption] : shown) {
        ASSERT_NE(findGameMode(number), nullptr) << number;
        EXPECT_EQ(shownText(textsOfMode(number).caption), shownText(caption));
    }
    for (const int number : {0, 6, -3}) {
        EXPECT_EQ(findGameMode(number), nullptr) << number;
        EXPECT_FALSE(isTimedMode(number)) << number;
        EXPECT_FALSE(hasScoreTable(number)) << number;
        EXPECT_FALSE(entersTable(ScoreTables{}, 100, number)) << number;
    }
}

TEST(GameModes, OnlyTheTimedModesLimitsAreTimeLimits) {
    for (const int seconds : {30, 90, 180}) {
        EXPECT_TRUE(isTimeLimit(seconds)) << seconds;
    }
    for (const int seconds : {0, -30, 29, 31, 60, 120, 181}) {
        EXPECT_FALSE(isTimeLimit(seconds)) << seconds;
    }
}

}  // namespace
}  // namespace noosle
