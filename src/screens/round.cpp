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

void playOnBoard(Game& game, LetterBoard& board, const Move& move) {
    if (std::holds_alternative<NewGame>(move) || std::holds_alternative<NextWord>(move)) {
        releaseLetters(board);
    }
    apply(game, move);
}

void startGame(Game& game, LetterBoard& board, const WordLists& words, int mode, int timeLimit) {
    playOnBoard(game, board, NewGame{&words, mode, timeLimit});
}

}  // namespace noosle
