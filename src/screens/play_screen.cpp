// The play screen's frame, in its fixed order.
#include <optional>

#include "base/frame_state.h"
#include "base/game_modes.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "files/settings.h"
#include "files/player_files.h"
#include "platform/player_texts.h"
#include "rules/rules.h"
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

void drawUsedJoker(const ScreenState& screen, const Resources& resources, const Looks& looks, int i) {
    if (i < widgetCount(screen.menuWidgets) && screen.menuWidgets[static_cast<std::size_t>(i)].inactive != 0) {
        drawInactiveCover(resources, screen.menuWidgets[static_cast<std::size_t>(i)], looks.pictureLevel());
    }
}

void drawGallows(const GameState& game, const Pictures& pictures, const Looks& looks) {
    if (game.stage >= 1 && game.stage <= fullGallows) {
        drawPicture(gallowsX, gallowsY, pictures.gallowsAt(game.stage), BlitMode::AlphaBlend, looks.pictureLevel());
    }
}

void drawWord(const GameState& game, const Resources& resources, const Looks& looks) {
    const Font& bold = resources.fonts.bold;
    drawPicture(displayX, displayY, resources.pictures.display, BlitMode::AlphaBlend, looks.textLevel());
    drawTextCentered(bold, wordLeft, wordRight, wordTop, wordBottom, game.display, looks.textColour(), keyColour);
    drawText(bold, lettersLabelX, lettersLabelY, shownText(Text::lettersHeading), looks.textColour(), keyColour);
}

void menuActions(Session& session) {
    GameState& game = session.game.state;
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
        enterScreen(session, ScreenId::MainMenu);
        clearMenuChoice(screen);
    } else if (menuChoice == letterJokerWidget && newChoice) {
        useLetterJoker(game, session.board, screen);
    } else if (menuChoice == exclusionJokerWidget && newChoice) {
        useExclusionJoker(game, session.board, screen);
    }
}

}  // namespace

void runPlayScreen(Session& session) {
    Game& game = session.game;
    const Resources& resources = session.resources;
    const Looks& looks = session.looks;
    ScreenState& screen = session.screen;
    drawAnimatedPanel(screen.panels, screen.panels.letters, looks.textLevel());
    drawAnimatedPanel(screen.panels, screen.panels.gallows, looks.textLevel());
    handleLetterBoard(session.board, game.state, screen.panels.painting.shapes, resources, clickSounds(session),
                      session.input, session.focus, looks);
    // A word that is over refuses the play screen's buttons.
    handleMenu(screen, resources, clickSounds(session), session.input, session.focus, looks.textColour(),
               roundOver(game.state) ? MenuInput::Refused : MenuInput::Taken);
    drawUsedJoker(screen, resources, looks, letterJokerWidget);
    drawUsedJoker(screen, resources, looks, exclusionJokerWidget);
    drawGallows(game.state, resources.pictures, looks);
    setWidgetCaption(screen, scoreWidget, formatPoints(game.state));
    if (isTimedMode(session.files.settings.gameMode)) {
        advanceClock(game, session.board, screen);
    }
    blinkCursor(screen.dialog);
    buildDisplay(game.state);
    drawWord(game.state, resources, looks);
    checkRoundEnd(game.state, session.board, screen);
    closeDialogStep(screen);
    showRoundEndDialog(session);
    menuActions(session);
}

}  // namespace noosle
