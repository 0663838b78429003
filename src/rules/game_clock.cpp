#include "rules/game_clock.h"

namespace noosle {

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

bool countClock(GameClock& clock, TimeOfDay now, bool counting) {
    if (now != clock.lastCounted && counting && clock.secondsLeft > 0) {
        --clock.secondsLeft;
        clock.lastCounted = now;
    }
    return clock.secondsLeft == 0;
}

std::string formatTime(int seconds) {
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void startClock(GameClock& clock, int timeLimit) { clock.secondsLeft = timeLimit + 1; }

void holdClock(GameClock& clock, TimeOfDay now) { clock.lastCounted = now; }

}  // namespace noosle
