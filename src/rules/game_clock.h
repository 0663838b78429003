// The clock of the timed modes: counts the wall clock's seconds while a word is being played.
#pragma once

#include <optional>
#include <string>

#include "base/time_of_day.h"

namespace noosle {

struct GameClock {
    int secondsLeft = 0;
    std::optional<TimeOfDay> lastCounted;  // the wall clock's second counted (or held) last
};

// Counts one second down when the wall clock's second has changed since the last count, while counting
// (the screen stands still and the word is being played): at most one a frame, so a frame the player saw
// stall costs one second. After frames that nobody could see stood still for secondsAway (a browser tab
// behind another), the word was played on meanwhile: every second the wall clock moved since the last
// count is counted at once, though never more than the away time. True when the time has run out.
bool countClock(GameClock& clock, TimeOfDay now, bool counting, double secondsAway);
std::string formatTime(int seconds);
// A game's clock starts a second over its limit: the first count comes as the play screen settles, so the
// limit is what the player sees once the word can be played.
void startClock(GameClock& clock, int timeLimit);
// The count waits for the wall clock's next second: the second now running is not counted.
void holdClock(GameClock& clock, TimeOfDay now);

}  // namespace noosle
