// How a word and a game start, and what the running out of time does, as functions of the game's record:
// each takes the record and returns the new one, and the screens apply it.
#pragma once

#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace noosle {

// The letters of the board (one character each, in the board's order) that the word lacks, in either case:
// the exclusion joker draws from them.
std::string absentLetters(std::string_view word, std::string_view boardLetters);

// The next word of the same game: the dealt word, nothing guessed, no latch set. The score, the player's name
// and the gallows stay.
GameState wordStarted(const GameState& game, std::string word, std::string_view boardLetters);
// A new game: its first word as wordStarted, with no points, an empty gallows and no name yet.
GameState gameStarted(const GameState& game, std::string word, std::string_view boardLetters);
// The word after a message box: in a timed mode every word hangs on a fresh gallows, while untimed the
// gallows carries on from word to word.
GameState nextWordStarted(const GameState& game, std::string word, std::string_view boardLetters, int mode);
// Once the time is up the gallows runs through its remaining pictures, one a frame.
GameState timeUpFrame(const GameState& game);

}  // namespace noosle
