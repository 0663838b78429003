// The play screen's frame, in its fixed order.
#include "base/frame_state.h"
#include "base/game_modes.h"
#include "base/resources.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/player_texts.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
#include "screens/round_end_dialog.h"
#include "screens/screens.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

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

bool hasWidget(int i) { return i < static_cast<int>(menuWidgets.size()); }

void drawUsedJoker(int i) {
    if (hasWidget(i) && menuWidgets[static_cast<std::size_t>(i)].inactive != 0) {
        const Widget& w = menuWidgets[static_cast<std::size_t>(i)];
        drawPicture(w.x, w.y, menuButtonInactiveImage, BlitMode::AlphaBlend, pictureLevel);
    }
}

void drawGallows() {
    if (gameState.stage >= 1 && gameState.stage <= fullGallows) {
        drawPicture(gallowsX, gallowsY, gallowsImages[static_cast<std::size_t>(gameState.stage)],
             BlitMode::AlphaBlend, pictureLevel);
    }
}

void drawWord() {
    drawPicture(displayX, displayY, displayImage, BlitMode::AlphaBlend, textLevel);
    selectFont("Comic_Bold");
    drawTextCentered(wordLeft, wordRight, wordTop, wordBottom, gameState.display, textColour, keyColour);
    drawText(lettersLabelX, lettersLabelY, shownText(Text::lettersHeading), textColour, keyColour);
    selectFont("Comic");
}

void menuActions() {
    const bool newChoice = menuChoice != previousChoice;
    // A choice made in the frame the word ended is void: the end comes first, and a joker acting now would
    // change a finished word, a leaving screen would take the message box and its highscore with it.
    if (newChoice && menuChoice != 0 && roundOver()) {
        clearMenuChoice();
        return;
    }
    if (menuChoice == backWidget && newChoice) {
        startFlyOut();
    } else if (menuChoice == backWidget && leavingScreen == 0) {
        buildScreen(mainMenuScreen);
        clearMenuChoice();
    } else if (menuChoice == letterJokerWidget && newChoice) {
        useLetterJoker();
    } else if (menuChoice == exclusionJokerWidget && newChoice) {
        useExclusionJoker();
    }
}

}  // namespace

void runPlayScreen(Session& /*session*/) {
    drawAnimatedPanel(lettersPanel);
    drawAnimatedPanel(gallowsPanel);
    handleLetterBoard();
    handleMenu();
    drawUsedJoker(letterJokerWidget);
    drawUsedJoker(exclusionJokerWidget);
    drawGallows();
    setWidgetCaption(scoreWidget, formatPoints());
    if (isTimedMode(settings.gameMode)) {
        advanceClock();
    }
    blinkCursor();
    buildDisplay();
    drawWord();
    checkRoundEnd();
    closeDialogStep();
    showRoundEndDialog();
    menuActions();
}

}  // namespace noosle
