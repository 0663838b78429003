#include "screens/play_rules.h"

#include <optional>
#include <string>

#include "base/frame_state.h"
#include "base/names.h"
#include "platform/platform.h"
#include "rules/rules.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

// The first letter button whose caption is this character, none for none.
LetterButton* buttonOf(LetterBoard& board, char c) {
    for (LetterButton& b : board) {
        if (b.caption.size() == 1 && lowerLetter(b.caption[0]) == lowerLetter(c)) {
            return &b;
        }
    }
    return nullptr;
}

// The drawn letter's button leaves the board and the joker is spent; with nothing drawn both stay.
LetterButton* spendJoker(LetterBoard& board, ScreenState& screen, std::optional<char> drawn, int jokerWidget) {
    LetterButton* b = drawn ? buttonOf(board, *drawn) : nullptr;
    if (b == nullptr) {
        return nullptr;
    }
    b->available = 0;
    setWidgetInactive(screen, jokerWidget, true);
    return b;
}

}  // namespace

void checkRoundEnd(GameState& game, LetterBoard& board, ScreenState& screen) {
    if (advanceRoundEnd(game)) {
        openDialog(screen.dialog);
        dropPresses(board, screen);
    }
}

void useLetterJoker(GameState& game, LetterBoard& board, ScreenState& screen) {
    if (const LetterButton* b = spendJoker(board, screen, drawLetterJoker(game), letterJokerWidget)) {
        revealLetter(game, lowerAscii(b->caption));
    }
}

void useExclusionJoker(const GameState& game, LetterBoard& board, ScreenState& screen) {
    spendJoker(board, screen, drawExclusionJoker(game), exclusionJokerWidget);
}

void advanceClock(Game& game, LetterBoard& board, ScreenState& screen) {
    const bool wasUp = game.state.timeUp;
    const bool counting = !screen.entering && !screen.leaving && !roundOver(game.state);
    if (countClock(game.clock, timeOfDay(), counting, secondsAway())) {
        game.state.timeUp = true;
    }
    if (!wasUp && game.state.timeUp) {
        dropPresses(board, screen);
    }
    setWidgetCaption(screen, timeWidget, formatTime(game.clock.secondsLeft));
}

}  // namespace noosle
