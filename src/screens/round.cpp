#include "screens/round.h"

#include "files/settings.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/word_deck.h"
#include "screens/letter_board.h"
#include "screens/round_end_dialog.h"
#include "widgets/menu.h"

namespace noosle {

void dropPresses() {
    for (LetterButton& b : letterBoard) {
        b.pressed = 0;
    }
    dropWidgetPresses();
}

void startRound(int newGame) {
    for (int i = 1; i <= letterCount; ++i) {
        letterBoard[static_cast<std::size_t>(i)].available = 1;
        // A press left over from the last word would choose the letter under a resting pointer.
        letterBoard[static_cast<std::size_t>(i)].pressed = 0;
    }
    gameState.guessed.clear();
    if (newGame != 0) {
        shuffleWords();
        gameState.word.clear();
    }
    gameState.word = nextWord();
    gameState.absentLetters.clear();
    for (int i = 1; i <= letterCount; ++i) {
        const std::string& caption = letterBoard[static_cast<std::size_t>(i)].caption;
        if (!caption.empty() && !containsLetter(gameState.word, caption[0])) {
            gameState.absentLetters += caption;
        }
    }
    gameState.won = 0;
    gameState.lost = 0;
    gameState.timeUp = 0;
    if (newGame != 0) {
        gameState.stage = 0;
        timeLeft = settings.timeLimit + 1;
        gameState.score = 0;
        gameState.playerName.clear();
    }
}

}  // namespace noosle
