/*
 * Gathers the resets of the rules' separate records behind one call.
 */
#include "rules/rules_reset.h"

#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/word_deck.h"

namespace noosle {

void resetRulesFloor() {
    resetGameState();
    resetWordDeck();
    resetRules();
    resetGameClock();
}

}  // namespace noosle
