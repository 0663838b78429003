#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/highscores.h"
#include "platform/player_texts.h"
#include "screens/highscore_entry.h"

namespace noosle {
namespace {

// Every table full, its last place at the given points (DeathMatch 10, the timed games 20, 30 and 40).
ScoreTables fullTables() {
    ScoreTables tables{};
    const int lastPlace[] = {0, 0, 10, 20, 30, 40};
    for (int t = 2; t <= 5; ++t) {
        for (int rank = 0; rank < ranks; ++rank) {
            tables[t][rank] = {"Bea", lastPlace[t] + 5 * (ranks - 1 - rank)};
        }
    }
    return tables;
}

TEST(HighscoreDecision, AResultEntersWhenItBeatsTheLastPlaceOfItsModesTable) {
    const struct {
        int points;
        int mode;
        bool enters;
    } cases[] = {
        {11, 2, true},  {10, 2, false}, {9, 2, false},  // a tie with the last place stays out
        {21, 3, true},  {20, 3, false}, {31, 4, true},  {30, 4, false}, {41, 5, true}, {40, 5, false},
        {11, 3, false},                                // another mode's table does not count
        {500, 1, false}, {500, 0, false}, {500, 6, false},  // no table: "Just For Fun" and no mode at all
        {-3, 2, false},
    };
    const ScoreTables tables = fullTables();
    for (const auto& c : cases) {
        EXPECT_EQ(entersTable(tables, c.points, c.mode), c.enters) << c.points << " in mode " << c.mode;
    }
    const ScoreTables empty{};
    EXPECT_TRUE(entersTable(empty, 1, 2));   // empty places hold 0 points
    EXPECT_FALSE(entersTable(empty, 0, 2));
    EXPECT_FALSE(entersTable(empty, -1, 5));  // a negative result beats no empty place
}

TEST(HighscoreDecision, TheLinesTellTheResultOrConsole) {
    // The text for the count's own plural form, its number filled in.
    const auto entered = [](Text key, int points) {
        return filled(shownText(key, points), {std::to_string(points)});
    };
    const std::vector<std::string> missed = {std::string(shownText(Text::highscoreMissed1)),
                                             std::string(shownText(Text::highscoreMissed2)),
                                             std::string(shownText(Text::highscoreMissed3))};
    const struct {
        bool entering;
        int points;
        bool timeUp;
        std::vector<std::string> lines;
        std::string_view caption;
    } cases[] = {
        {true, 42, false, {entered(Text::highscoreEntered, 42)}, shownText(Text::highscoreEnteredButton)},
        {true, 7, true, {entered(Text::highscoreEnteredTimeUp, 7)}, shownText(Text::highscoreEnteredButton)},
        {true, -2, true, {entered(Text::highscoreEnteredTimeUp, -2)}, shownText(Text::highscoreEnteredButton)},
        {true, 1, false, {entered(Text::highscoreEntered, 1)}, shownText(Text::highscoreEnteredButton)},
        {true, -1, true, {entered(Text::highscoreEnteredTimeUp, -1)}, shownText(Text::highscoreEnteredButton)},
        {false, 42, false, missed, shownText(Text::highscoreMissedButton)},
        {false, 3, true, missed, shownText(Text::highscoreMissedButton)},
    };
    for (const auto& c : cases) {
        const HighscoreLines shown = highscoreLines(c.entering, c.points, c.timeUp);
        EXPECT_EQ(shown.lines, c.lines) << c.entering << " " << c.points << " " << c.timeUp;
        EXPECT_EQ(shown.caption, c.caption) << c.entering << " " << c.points << " " << c.timeUp;
    }
}

}  // namespace
}  // namespace noosle
