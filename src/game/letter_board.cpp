/*
 * Defines the shared letter buttons and returns them to their defaults on reset.
 */
#include "game/letter_board.h"
namespace noosle {
std::array<LetterButton, letterCount + 1> letterBoard;
void buildLetterBoard() {}
void handleLetterBoard() {}
void resetLetterBoard() { letterBoard = {}; }
}
