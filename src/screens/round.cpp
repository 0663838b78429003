#include "screens/round.h"

#include "rules/moves.h"
#include "screens/letter_board.h"
#include "widgets/menu.h"

namespace noosle {

namespace {

// A press left over from the last word would choose the letter under a resting pointer.
void releaseLetters(LetterBoard& board) {
    for (LetterButton& b : board) {
        b.pressed = 0;
    }
}

}  // namespace

void dropPresses(LetterBoard& board, ScreenState& screen) {
    releaseLetters(board);
    dropWidgetPresses(screen);
}

void startGame(Game& game, LetterBoard& board, const WordLists& words, int mode, int timeLimit) {
    releaseLetters(board);
    apply(game, NewGame{&words, mode, timeLimit});
}

void startNextWord(Game& game, LetterBoard& board, const WordLists& words, TimeOfDay now) {
    releaseLetters(board);
    apply(game, NextWord{&words, now});
}

}  // namespace noosle
