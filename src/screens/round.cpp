#include "screens/round.h"

#include <string>

#include "files/settings.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/round_setup.h"
#include "rules/word_deck.h"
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

}  // namespace

void dropPresses() {
    for (LetterButton& b : letterBoard) {
        b.pressed = 0;
    }
    dropWidgetPresses();
}

void startRound(int newGame) {
    freeLetters();
    if (newGame == 0) {
        gameState = wordStarted(gameState, nextWord(), boardLetters());
        return;
    }
    shuffleWords();
    gameState = gameStarted(gameState, dealWord({}), boardLetters());
    startClock(settings.timeLimit);
}

void startNextWord(int mode) {
    freeLetters();
    gameState = nextWordStarted(gameState, nextWord(), boardLetters(), mode);
}

}  // namespace noosle
