// The rules of one word: letters, the shown word, its end, its points and the two jokers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace noosle {

// The play screen's widgets.
constexpr int backWidget = 1;
constexpr int letterJokerWidget = 2;
constexpr int exclusionJokerWidget = 3;
constexpr int scoreWidget = 4;
constexpr int timeWidget = 5;

extern std::vector<std::string> jokerCandidates;  // positions 1..m

void guessLetter(std::string_view letter);
void buildDisplay();
int wordComplete(std::string_view display);
void checkRoundEnd();
int roundScore();
std::string formatPoints();
void useLetterJoker();
void useExclusionJoker();
void resetRules();

}  // namespace noosle
