// The moves that change a game, each a typed value, and what applying one came to. A move touches the game
// and nothing else: the screens turn the player's input into moves and show the outcome.
#pragma once

#include <variant>

#include "base/time_of_day.h"
#include "base/word_lists.h"
#include "rules/game.h"

namespace noosle {

// A new game of a mode: a fresh deck, no points, an empty gallows, both jokers, a clock of timeLimit seconds.
// The random sequence draws on.
struct NewGame {
    const WordLists* words = nullptr;
    int mode = 0;       // a number of base/game_modes.h; one that names no mode plays the first
    int timeLimit = 0;  // the timed modes' clock, as the settings keep it
};
// The word after a message box: on a fresh gallows where the mode hangs every word anew. After a word lost
// against the clock, the count waits for the wall clock's next second.
struct NextWord {
    const WordLists* words = nullptr;
    TimeOfDay now;
};
struct GuessLetter {
    char letter = 0;
};
// The letter joker reveals a letter of the word; the exclusion joker takes a letter the word lacks off the board.
struct UseLetterJoker {};
struct UseExclusionJoker {};
// A frame's look at the wall clock, while counting (the screen stands still). secondsAway: see countClock.
struct ClockTick {
    TimeOfDay now;
    bool counting = false;
    double secondsAway = 0;
};
// The frame's end test: a word solved or lost since the last one ends now (and a solved word's points count).
struct SettleWord {};
// Once the time is up (and the word not solved in that same frame), the gallows runs through its remaining
// pictures, one a frame.
struct RunOutGallows {};

using Move = std::variant<NewGame, NextWord, GuessLetter, UseLetterJoker, UseExclusionJoker, ClockTick, SettleWord,
                          RunOutGallows>;

enum class Outcome {
    Unchanged,  // the move had nothing to act on
    Refused,    // a letter already out of play, a joker spent or with nothing to draw, the word over
    Dealt,      // a new word (or game) stands
    Found,      // the letter is in the word
    Missed,     // the letter is not: the gallows grew
    Excluded,   // the exclusion joker took a letter off the board
    Counted,    // the clock counted down
    Solved,     // the word ended solved, its points added
    Lost,       // the word ended on a full gallows
    TimeUp,     // the clock ran out
};

Outcome apply(Game& game, const Move& move);

}  // namespace noosle
