#include <gtest/gtest.h>

#include "base/frame_state.h"
#include "platform/headless_backend.h"
#include "rules/game.h"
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
        game.clock.secondsLeft = 31;
    }
    void TearDown() override {
        resetProgram();
        setBackend(nullptr);
    }
    HeadlessBackend clock;
    Game game;
};

TEST_F(GameClockTest, CountsEachChangeOfTheSecondAtMostOncePerFrame) {
    advanceClock(game);  // the first count uses up the extra second
    EXPECT_EQ(game.clock.secondsLeft, 30);
    EXPECT_EQ(menuWidgets[timeWidget].caption, "00:30");
    advanceClock(game);
    clock.advanceClock(0.4);
    advanceClock(game);
    EXPECT_EQ(game.clock.secondsLeft, 30);  // the same second of the wall clock
    clock.advanceClock(5.0);  // a long frame still counts only one second
    advanceClock(game);
    EXPECT_EQ(game.clock.secondsLeft, 29);
    EXPECT_EQ(game.clock.lastCounted, clock.timeOfDay());
}

TEST_F(GameClockTest, StandsStillDuringFlightsAndWhileTheRoundIsOver) {
    advanceClock(game);
    const int start = game.clock.secondsLeft;
    auto tick = [&] {
        clock.advanceClock(1.0);
        advanceClock(game);
    };
    startEntering();
    tick();
    finishEntering();
    startFlyOut();
    tick();
    endFlyOut();
    game.state.won = Latch::Arrived;
    tick();
    game.state.won = Latch::Open;
    game.state.lost = Latch::Held;
    tick();
    game.state.lost = Latch::Open;
    EXPECT_EQ(game.clock.secondsLeft, start);
    tick();
    EXPECT_EQ(game.clock.secondsLeft, start - 1);
}

TEST_F(GameClockTest, TimeRunsOutAtZeroAndNeverGoesBelow) {
    game.clock.secondsLeft = 2;
    for (int i = 0; i < 5; ++i) {
        clock.advanceClock(1.0);
        advanceClock(game);
    }
    EXPECT_EQ(game.clock.secondsLeft, 0);
    EXPECT_TRUE(game.state.timeUp);
    EXPECT_EQ(menuWidgets[timeWidget].caption, "00:00");
}

TEST_F(GameClockTest, ATimeLabelThatDoesNotExistIsLeftAlone) {
    menuWidgets.assign(5, Widget{});
    advanceClock(game);
    EXPECT_EQ(menuWidgets.size(), 5u);
}

}  // namespace
}  // namespace noosle
