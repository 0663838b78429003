#include <gtest/gtest.h>

#include "base/frame_state.h"
#include "platform/headless_backend.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "screens/play_rules.h"
#include "shell/main_loop.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

TEST(FormatTime, MinutesAndSecondsWithTwoDigitsEach) {
    const std::pair<int, const char*> cases[] = {{181, "03:01"}, {90, "01:30"}, {0, "00:00"}, {59, "00:59"},
                                                 {60, "01:00"}, {31, "00:31"}, {5999, "99:59"}};
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(formatTime(seconds), text);
    }
}

class GameClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgram();
        setBackend(&clock);
        menuWidgets.assign(6, Widget{});
        finishEntering();
        endFlyOut();
        timeLeft = 31;
    }
    void TearDown() override {
        resetProgram();
        setBackend(nullptr);
    }
    HeadlessBackend clock;
};

TEST_F(GameClockTest, CountsEachChangeOfTheSecondAtMostOncePerFrame) {
    advanceClock();  // the first count uses up the extra second
    EXPECT_EQ(timeLeft, 30);
    EXPECT_EQ(menuWidgets[timeWidget].caption, "00:30");
    advanceClock();
    clock.advanceClock(0.4);
    advanceClock();
    EXPECT_EQ(timeLeft, 30);  // the same second of the wall clock
    clock.advanceClock(5.0);  // a long frame still counts only one second
    advanceClock();
    EXPECT_EQ(timeLeft, 29);
    EXPECT_EQ(lastClockText, clock.timeOfDay());
}

TEST_F(GameClockTest, StandsStillDuringFlightsAndWhileTheRoundIsOver) {
    advanceClock();
    const int start = timeLeft;
    auto tick = [&] {
        clock.advanceClock(1.0);
        advanceClock();
    };
    startEntering();
    tick();
    finishEntering();
    startFlyOut();
    tick();
    endFlyOut();
    gameState.won = 1;
    tick();
    gameState.won = 0;
    gameState.lost = 2;
    tick();
    gameState.lost = 0;
    EXPECT_EQ(timeLeft, start);
    tick();
    EXPECT_EQ(timeLeft, start - 1);
}

TEST_F(GameClockTest, TimeRunsOutAtZeroAndNeverGoesBelow) {
    timeLeft = 2;
    for (int i = 0; i < 5; ++i) {
        clock.advanceClock(1.0);
        advanceClock();
    }
    EXPECT_EQ(timeLeft, 0);
    EXPECT_EQ(gameState.timeUp, 1);
    EXPECT_EQ(menuWidgets[timeWidget].caption, "00:00");
}

TEST_F(GameClockTest, ATimeLabelThatDoesNotExistIsLeftAlone) {
    menuWidgets.assign(5, Widget{});
    advanceClock();
    EXPECT_EQ(menuWidgets.size(), 5u);
}

}  // namespace
}  // namespace noosle
