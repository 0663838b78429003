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

namespace noosle {

namespace {

// The first letter button whose caption is this character, 0 for none.
int buttonOf(char c) {
    for (int i = 1; i <= letterCount; ++i) {
        const std::string& caption = letterBoard[static_cast<std::size_t>(i)].caption;
        if (caption.size() == 1 && lowerLetter(caption[0]) == lowerLetter(c)) {
            return i;
        }
    }
    return 0;
}

// The drawn letter's button leaves the board and the joker is spent; with nothing drawn both stay.
LetterButton* spendJoker(std::optional<char> drawn, int jokerWidget) {
    const int button = drawn ? buttonOf(*drawn) : 0;
    if (button == 0) {
        return nullptr;
    }
    LetterButton& b = letterBoard[static_cast<std::size_t>(button)];
    b.available = 0;
    setWidgetInactive(jokerWidget, true);
    return &b;
}

}  // namespace

void checkRoundEnd(GameState& game) {
    if (advanceRoundEnd(game)) {
        openDialog();
        dropPresses();
    }
}

void useLetterJoker(GameState& game) {
    if (const LetterButton* b = spendJoker(drawLetterJoker(game), letterJokerWidget)) {
        revealLetter(game, lowerAscii(b->caption));
    }
}

void useExclusionJoker(const GameState& game) { spendJoker(drawExclusionJoker(game), exclusionJokerWidget); }

void advanceClock(Game& game) {
    const bool wasUp = game.state.timeUp;
    const bool counting = enteringScreen == 0 && leavingScreen == 0 && !roundOver(game.state);
    if (countClock(game.clock, timeOfDay(), counting)) {
        game.state.timeUp = true;
    }
    if (!wasUp && game.state.timeUp) {
        dropPresses();
    }
    setWidgetCaption(timeWidget, formatTime(game.clock.secondsLeft));
}

}  // namespace noosle
