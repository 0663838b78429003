#include "rules/game_clock.h"

#include "rules/game_state.h"

namespace noosle {

int timeLeft = 0;
std::string lastClockText;

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void countClock(const std::string& now, bool screenSettled) {
    if (now != lastClockText && screenSettled && !roundOver() && timeLeft > 0) {
        --timeLeft;
        lastClockText = now;
    }
    if (timeLeft == 0) {
        gameState.timeUp = 1;
    }
}

std::string formatTime(int& seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void startClock(int timeLimit) { timeLeft = timeLimit + 1; }

void holdClock(const std::string& now) { lastClockText = now; }

void resetGameClock() {
    timeLeft = 0;
    lastClockText.clear();
}

}  // namespace noosle
