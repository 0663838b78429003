// The rules of one word: letters, the shown word, its end, its points and the two jokers' draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/letters.h"
#include "rules/game_state.h"

namespace noosle {

void guessLetter(GameState& game, std::string_view letter);
// The letter joker's letter, always one of the word, counts as guessed; the gallows stays.
void revealLetter(GameState& game, std::string_view letter);
void buildDisplay(GameState& game);
// True when every character of the word that has a button is guessed: the word itself may hold the mark
// that hides a letter in the display.
bool wordComplete(std::string_view word, std::string_view guessed);
// Advances the won and lost latches and adds the word's points once it is solved; true in the frame the
// word was solved or the gallows completed, when the message box is to open.
bool advanceRoundEnd(GameState& game);
int roundScore(const GameState& game);
std::string formatPoints(const GameState& game);
// What the jokers draw from, one character each: the letters of the word not yet guessed (as they stand in
// the word, once per place), and the absent letters not yet guessed (lower-cased).
std::string letterJokerCandidates(const GameState& game);
std::string exclusionJokerCandidates(const GameState& game);
// One of the candidates drawn at random; none when there is nothing to draw.
std::optional<char> drawLetterJoker(const GameState& game);
std::optional<char> drawExclusionJoker(const GameState& game);

}  // namespace noosle
