#include "screens/round.h"

#include <string>

#include "rules/round_setup.h"
#include "screens/letter_board.h"
#include "widgets/menu.h"

namespace noosle {

namespace {

// Every letter back in play; a press left over from the last word would choose the letter under a resting
// pointer.
void freeLetters() {
    for (int i = 1; i <= letterCount; ++i) {
        letterBoard[static_cast<std::size_t>(i)].available = 1;
        letterBoard[static_cast<std::size_t>(i)].pressed = 0;
    }
}

std::string boardLetters() {
    std::string letters;
    for (int i = 1; i <= letterCount; ++i) {
        letters += letterBoard[static_cast<std::size_t>(i)].caption;
    }
    return letters;
}

std::string nextWord(Game& game, const WordLists& words) { return dealWord(game.deck, words, game.state.word); }

}  // namespace

void dropPresses() {
    for (LetterButton& b : letterBoard) {
        b.pressed = 0;
    }
    dropWidgetPresses();
}

void startRound(Game& game, const WordLists& words, RoundStart start, int timeLimit) {
    freeLetters();
    if (start == RoundStart::NextWord) {
        game.state = wordStarted(game.state, nextWord(game, words), boardLetters());
        return;
    }
    game.deck = shuffledDeck(words);
    game.state = gameStarted(game.state, dealWord(game.deck, words, {}), boardLetters());
    startClock(game.clock, timeLimit);
}

void startNextWord(Game& game, const WordLists& words, int mode) {
    freeLetters();
    game.state = nextWordStarted(game.state, nextWord(game, words), boardLetters(), mode);
}

}  // namespace noosle
