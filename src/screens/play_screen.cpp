// The play screen's frame, in its fixed order.
#include <optional>

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "files/settings.h"
#include "files/player_files.h"
#include "platform/player_texts.h"
#include "rules/moves.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
#include "screens/round_end_dialog.h"
#include "screens/screens.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

constexpr int gallowsX = 380;
constexpr int gallowsY = 175;
constexpr int displayX = 30;
constexpr int displayY = 100;
constexpr int wordLeft = 30;
constexpr int wordRight = 610;
constexpr int wordTop = 80;
constexpr int wordBottom = 160;
// The word file keeps only terms that the bar holds whatever is revealed of them.
static_assert(wordWidthLimit < wordRight - wordLeft);
constexpr int lettersLabelX = 110;
constexpr int lettersLabelY = 180;

void drawUsedJoker(const ScreenState& screen, const Game& game, const Resources& resources, const Looks& looks,
                   int i) {
    if (i < widgetCount(screen.menuWidgets) && spentJokers(game).has(i)) {
        drawInactiveCover(resources, screen.menuWidgets[static_cast<std::size_t>(i)], looks.pictureLevel());
    }
}

void drawGallows(int stage, const Pictures& pictures, const Looks& looks) {
    if (stage >= 1 && stage <= fullGallows) {
        drawPicture(gallowsX, gallowsY, pictures.gallowsAt(stage), BlitMode::AlphaBlend, looks.pictureLevel());
    }
}

void drawWord(const Game& game, const Resources& resources, const Looks& looks) {
    const Font& bold = resources.fonts.bold;
    drawPicture(displayX, displayY, resources.pictures.display, BlitMode::AlphaBlend, looks.textLevel());
    drawTextCentered(bold, wordLeft, wordRight, wordTop, wordBottom, game.display, looks.textColour(), keyColour);
    drawText(bold, lettersLabelX, lettersLabelY, shownText(Text::lettersHeading), looks.textColour(), keyColour);
}

// What the menu chose: "Zurück" flies the screen out and then leaves it, a joker draws once the frame is
// shown.
void menuActions(Session& session) {
    const Game& game = session.game;
    ScreenState& screen = session.screen;
    const std::optional<int> menuChoice = screen.menuChoice;
    const bool newChoice = menuChoice != screen.previousChoice;
    // A choice made in the frame the word ended is void: the end comes first, and a joker acting now would
    // change a finished word, a leaving screen would take the message box and its highscore with it.
    if (newChoice && menuChoice && roundOver(game)) {
        clearMenuChoice(screen);
        return;
    }
    if (menuChoice == backWidget && newChoice) {
        startFlyOut(screen);
    } else if (menuChoice == backWidget && !screen.leaving) {
        session.next.enter = ScreenId::MainMenu;
        session.next.clearMenuChoice = true;
    } else if (menuChoice == letterJokerWidget && newChoice) {
        session.next.move = UseLetterJoker{};
    } else if (menuChoice == exclusionJokerWidget && newChoice) {
        session.next.move = UseExclusionJoker{};
    }
}

}  // namespace

void updatePlayScreen(Session& session) {
    Game& game = session.game;
    ScreenState& screen = session.screen;
    animatePanel(screen.panels.letters, screen.panels.still);
    animatePanel(screen.panels.gallows, screen.panels.still);
    updateLetterBoard(session.board, game, clickSounds(session), session.input, session.focus);
    // A word that is over refuses the play screen's buttons; a spent joker refuses them as long as the game lasts.
    updateMenu(screen, clickSounds(session), session.input, session.focus,
               roundOver(game) ? MenuInput::Refused : MenuInput::Taken, {}, spentJokers(game));
    // The gallows shows the letters guessed in this frame; its run after the time shows from the next.
    screen.shownStage = game.stage;
    setWidgetCaption(screen, scoreWidget, shownCount(Text::score, game.score));
    if (game.mode.timed()) {
        advanceClock(game, session.board, screen);
    }
    blinkCursor(screen.dialog);
    checkRoundEnd(game, session.board, screen);
    closeDialogStep(screen);
    updateRoundEndDialog(session);
    menuActions(session);
}

void drawPlayScreen(const Session& session, PanelPainting& painting) {
    const Game& game = session.game;
    const Resources& resources = session.resources;
    const Looks& looks = session.looks;
    const ScreenState& screen = session.screen;
    drawAnimatedPanel(painting, screen.panels.letters, looks.textLevel());
    drawAnimatedPanel(painting, screen.panels.gallows, looks.textLevel());
    drawLetterBoard(session.board, painting.shapes, resources, looks);
    drawMenu(screen, painting, resources, looks.textColour());
    drawUsedJoker(screen, game, resources, looks, letterJokerWidget);
    drawUsedJoker(screen, game, resources, looks, exclusionJokerWidget);
    drawGallows(screen.shownStage, resources.pictures, looks);
    drawWord(game, resources, looks);
    drawRoundEndDialog(session, painting);
}

}  // namespace noosle
