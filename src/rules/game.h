// A game in progress as one value: its record, the deck it deals from and its clock.
#pragma once

#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/word_deck.h"

namespace noosle {

struct Game {
    GameState state;
    WordDeck deck;
    GameClock clock;
};

}  // namespace noosle
