#include <gtest/gtest.h>

#include <string>

#include "base/game_modes.h"
#include "platform/player_texts.h"

namespace noosle {
namespace {

TEST(GameModes, EachNumberKnowsItsClockAndItsTable) {
    struct Case {
        int number;
        bool known, timed, table;
        int timeLimit;
        const char* caption;
    };
    const Case cases[] = {
        {1, true, false, false, 0, "Just For Fun"},
        {2, true, false, true, 0, "DeathMatch"},
        {3, true, true, true, 30, "Auf Zeit (00:30)"},
        {4, true, true, true, 90, "Auf Zeit (01:30)"},
        {5, true, true, true, 180, "Auf Zeit (03:00)"},
        {0, false, false, false, 0, ""},
        {6, false, false, false, 0, ""},
        {-3, false, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const GameMode* mode = findGameMode(c.number);
        ASSERT_EQ(mode != nullptr, c.known);
        EXPECT_EQ(isTimedMode(c.number), c.timed);
        EXPECT_EQ(hasScoreTable(c.number), c.table);
        if (mode != nullptr) {
            EXPECT_EQ(mode->timeLimit, c.timeLimit);
            EXPECT_EQ(shownText(mode->caption), c.caption);
            // A mode with a table keeps it under its own number: the score file's header names it so.
            EXPECT_EQ(mode->scoreTable, c.table ? c.number : 0);
        }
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
