// The rules of one word: letters, the shown word, its end, its points and the two jokers' draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/letters.h"

namespace noosle {

extern std::vector<std::string> jokerCandidates;  // positions 1..m

void guessLetter(std::string_view letter);
// The letter joker's letter, always one of the word, counts as guessed; the gallows stays.
void revealLetter(std::string_view letter);
void buildDisplay();
// 1 when every character of the word that has a button is guessed: the word itself may hold the mark
// that hides a letter in the display.
int wordComplete(std::string_view word, std::string_view guessed);
// Advances the won and lost latches and adds the word's points once it is solved; true in the frame the
// word was solved or the gallows completed, when the message box is to open.
bool advanceRoundEnd();
int roundScore();
std::string formatPoints();
// The jokers' draws among the letters still open: one of the word not yet guessed (as it stands in the
// word), and one of the absent letters not yet guessed (lower-cased); none when there is nothing to draw.
std::optional<char> drawLetterJoker();
std::optional<char> drawExclusionJoker();
void resetRules();

}  // namespace noosle
