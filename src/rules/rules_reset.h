// Every record the rules floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The game's record, the deck and its dealt place, the joker's candidates, the clock.
void resetRulesFloor();

}  // namespace noosle
