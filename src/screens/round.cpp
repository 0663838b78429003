#include "screens/round.h"

#include <string>

#include "rules/round_setup.h"
#include "screens/letter_board.h"
#include "widgets/menu.h"

namespace noosle {

namespace {

// Every letter back in play; a press left over from the last word would choose the letter under a resting
// pointer.
void freeLetters(LetterBoard& board) {
    for (LetterButton& b : board) {
        b.available = 1;
        b.pressed = 0;
    }
}

std::string boardLetters(const LetterBoard& board) {
    std::string letters;
    for (const LetterButton& b : board) {
        letters += b.caption;
    }
    return letters;
}

std::string nextWord(Game& game, const WordLists& words) { return dealWord(game.deck, words, game.state.word); }

}  // namespace

void dropPresses(LetterBoard& board, ScreenState& screen) {
    for (LetterButton& b : board) {
        b.pressed = 0;
    }
    dropWidgetPresses(screen);
}

void startRound(Game& game, LetterBoard& board, const WordLists& words, RoundStart start, int timeLimit) {
    freeLetters(board);
    if (start == RoundStart::NextWord) {
        game.state = wordStarted(game.state, nextWord(game, words), boardLetters(board));
        return;
    }
    game.deck = shuffledDeck(words);
    game.state = gameStarted(game.state, dealWord(game.deck, words, {}), boardLetters(board));
    startClock(game.clock, timeLimit);
}

void startNextWord(Game& game, LetterBoard& board, const WordLists& words, int mode) {
    freeLetters(board);
    game.state = nextWordStarted(game.state, nextWord(game, words), boardLetters(board), mode);
}

}  // namespace noosle
