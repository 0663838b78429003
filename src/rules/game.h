// A game as one value: the mode's rules, the deck, the word, the letters, both jokers, the gallows, the points,
// the clock and the random sequence. Only the moves (rules/moves.h) change it; the screens draw from it.
#pragma once

#include <string>
#include <string_view>

#include "base/game_modes.h"
#include "rules/game_clock.h"
#include "rules/random_sequence.h"
#include "rules/word_deck.h"

namespace noosle {

// How a word's end is latched: in the frame it came (the message box opens then), and every frame after.
enum class Latch { Open, Arrived, Held };

constexpr int fullGallows = 11;

struct Game {
    GameMode mode = gameModes.front();  // the rules of the mode this game plays
    RandomSequence random;  // seeded once by the program, drawn on from game to game
    WordDeck deck;
    std::string word;
    std::string display;   // the word as shown: letters not yet guessed hidden
    std::string guessed;   // letters guessed, and the letter joker's letters, once each in any case
    std::string excluded;  // the letter the exclusion joker took off the board
    bool letterJokerSpent = false;
    bool exclusionJokerSpent = false;
    int stage = 0;  // gallows picture 0..11
    int score = 0;
    Latch won = Latch::Open;   // the word became complete
    Latch lost = Latch::Open;  // the gallows became complete
    bool timeUp = false;
    GameClock clock;
    std::string playerName;  // the name typed for the table, as it stands
};

// How the word in play ended, and what the game's mode makes of that.
enum class WordEnd { None, Solved, Lost, TimeUp };
enum class AfterWord { NextWord, GameOver, GameOverForTable };
struct Ending {
    WordEnd end = WordEnd::None;
    AfterWord after = AfterWord::NextWord;
};
// A word solved wins over the time running out in the same frame, and that over the gallows.
Ending ending(const Game& game);

// True while the word is won, lost or the time is up (the board and the menu refuse input then).
bool roundOver(const Game& game);
// The letter can still be guessed: neither guessed, revealed nor excluded.
bool letterOpen(const Game& game, char letter);

// The letters of the board (A-Z) that the word lacks: the exclusion joker draws from them.
std::string absentLetters(std::string_view word);
// True when every character of the word that has a button is guessed: the word itself may hold the mark that
// hides a letter in the display.
bool wordComplete(std::string_view word, std::string_view guessed);
// Distinct letters found count two points, distinct misses one against.
int wordScore(const Game& game);
// What the jokers draw from, one character each: the letters of the word not yet guessed (as they stand in
// the word, once per place), and the absent letters not yet guessed (lower-cased).
std::string letterJokerCandidates(const Game& game);
std::string exclusionJokerCandidates(const Game& game);

// Letters compare case-insensitively with the plain ASCII rule; other bytes stay as they are.
char lowerLetter(char c);
bool containsLetter(std::string_view text, char c);

}  // namespace noosle
