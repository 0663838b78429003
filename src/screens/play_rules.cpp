/*
 * Sends the rules a clock tick, in timed modes, and then the request to settle the word; the
 * outcome they return decides whether presses are dropped.
 */
#include "screens/play_rules.h"

#include "platform/platform.h"
#include "rules/moves.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_state.h"

namespace noosle {

WidgetSet spentJokers(const Game& game) {
    WidgetSet spent;
    if (game.letterJokerSpent) {
        spent = spent.with(letterJokerWidget);
    }
    if (game.exclusionJokerSpent) {
        spent = spent.with(exclusionJokerWidget);
    }
    return spent;
}

void checkRoundEnd(Game& game, LetterBoard& board, ScreenState& screen) {
    const Outcome outcome = apply(game, SettleWord{});
    if (outcome == Outcome::Solved || outcome == Outcome::Lost) {
        openDialog(screen.dialog);
        dropPresses(board, screen);
    }
}

void advanceClock(Game& game, LetterBoard& board, ScreenState& screen) {
    // The tick is sent even while the screen enters or leaves or the word is over, only marked as
    // not counting.
    const bool counting = !screen.entering && !screen.leaving && !roundOver(game);
    if (apply(game, ClockTick{timeOfDay(), counting, secondsAway()}) == Outcome::TimeUp) {
        dropPresses(board, screen);
    }
    // Set after the tick, so the caption shows the seconds that tick left.
    setWidgetCaption(screen, timeWidget, formatTime(game.clock.secondsLeft));
}

}  // namespace noosle
