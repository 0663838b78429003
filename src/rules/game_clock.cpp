#include "rules/game_clock.h"

#include <algorithm>
#include <cmath>

namespace noosle {

namespace {

constexpr int secondsPerDay = 24 * 60 * 60;

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

int secondOfDay(TimeOfDay t) { return (t.hour * 60 + t.minute) * 60 + t.second; }

// The seconds the wall clock moved from one reading to the next, across midnight.
int secondsBetween(TimeOfDay from, TimeOfDay to) {
    return ((secondOfDay(to) - secondOfDay(from)) % secondsPerDay + secondsPerDay) % secondsPerDay;
}

// The seconds one step counts: one, or after unseen frames every second owed since the last count. The away
// time, by the steady timer, bounds them: a wall clock put forward or back meanwhile costs nothing extra.
int secondsOwed(const GameClock& clock, TimeOfDay now, double secondsAway) {
    if (secondsAway <= 0 || !clock.lastCounted) {
        return 1;
    }
    const int away = static_cast<int>(std::ceil(std::min(secondsAway, static_cast<double>(secondsPerDay))));
    return std::clamp(secondsBetween(*clock.lastCounted, now), 1, std::max(away, 1));
}

}  // namespace

bool countClock(GameClock& clock, TimeOfDay now, bool counting, double secondsAway) {
    if (now != clock.lastCounted && counting && clock.secondsLeft > 0) {
        clock.secondsLeft = std::max(clock.secondsLeft - secondsOwed(clock, now, secondsAway), 0);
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
