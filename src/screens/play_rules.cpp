#include "screens/play_rules.h"

#include <optional>
#include <string>

#include "base/frame_state.h"
#include "base/names.h"
#include "platform/platform.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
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

void checkRoundEnd() {
    if (advanceRoundEnd()) {
        openDialog();
        dropPresses();
    }
}

void useLetterJoker() {
    if (const LetterButton* b = spendJoker(drawLetterJoker(), letterJokerWidget)) {
        revealLetter(lowerAscii(b->caption));
    }
}

void useExclusionJoker() { spendJoker(drawExclusionJoker(), exclusionJokerWidget); }

void advanceClock() {
    const int wasUp = gameState.timeUp;
    countClock(timeOfDay(), enteringScreen == 0 && leavingScreen == 0);
    if (wasUp == 0 && gameState.timeUp != 0) {
        dropPresses();
    }
    setWidgetCaption(timeWidget, formatTime(timeLeft));
}

}  // namespace noosle
