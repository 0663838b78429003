#include "rules/game_clock.h"

#include "rules/game_state.h"
#include "rules/rules.h"
#include "screens/round.h"
#include "platform/platform.h"
#include "base/frame_state.h"
#include "widgets/screen_layout.h"

namespace noosle {

int timeLeft = 0;
std::string lastClockText;

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void advanceClock() {
    const std::string now = timeOfDay();
    if (now != lastClockText && enteringScreen == 0 && leavingScreen == 0 && !roundOver() && timeLeft > 0) {
        --timeLeft;
        lastClockText = now;
    }
    if (timeLeft == 0) {
        gameState.timeUp = 1;
    }
    if (timeWidget < static_cast<int>(menuWidgets.size())) {
        menuWidgets[timeWidget].caption = formatTime(timeLeft);
    }
}

std::string formatTime(int& seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void resetGameClock() {
    timeLeft = 0;
    lastClockText.clear();
}

}  // namespace noosle
