// The clock of the timed modes: counts the wall clock's seconds while a word is being played.
#pragma once

#include <string>

namespace noosle {

extern int timeLeft;
extern std::string lastClockText;

// Counts one second down when the wall clock's text has changed since the last count, while the screen
// stands still and the word is being played; the time running out ends the word.
void countClock(const std::string& now, bool screenSettled);
std::string formatTime(int& seconds);
// A game's clock starts a second over its limit: the first count comes as the play screen settles, so the
// limit is what the player sees once the word can be played.
void startClock(int timeLimit);
// The count waits for the wall clock's next second: the second now running is not counted.
void holdClock(const std::string& now);
void resetGameClock();

}  // namespace noosle
