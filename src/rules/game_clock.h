// The clock of the timed modes: counts the wall clock's seconds while a word is being played.
#pragma once

#include <string>

namespace noosle {

extern int timeLeft;
extern std::string lastClockText;

void advanceClock();
std::string formatTime(int& seconds);
void resetGameClock();

}  // namespace noosle
