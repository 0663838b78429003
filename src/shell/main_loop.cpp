#include "shell/main_loop.h"

#include "base/base_reset.h"
#include "base/frame_state.h"
#include "base/resources.h"
#include "draw/draw_reset.h"
#include "draw/font.h"
#include "draw/text.h"
#include "files/files_reset.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/save_folder.h"
#include "files/settings.h"
#include "platform/backdrop.h"
#include "platform/page_steps.h"
#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "rules/rules_reset.h"
#include "screens/file_dialog_wait.h"
#include "screens/letter_board.h"
#include "screens/round.h"
#include "screens/round_end_dialog.h"
#include "screens/screens.h"
#include "screens/screens_reset.h"
#include "shell/keyboard_focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"
#include "widgets/widgets_reset.h"

namespace noosle {

namespace {

// True when the background replaces every pixel of the page: clearing the page before it is then
// work that nobody can see.
bool coversPageOpaquely(const Image& picture) {
    if (picture.width < pageWidth || picture.height < pageHeight) {
        return false;
    }
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            if ((picture.at(x, y) & rgbMask) == keyColour) {
                return false;
            }
        }
    }
    return true;
}

constexpr int titleX = 200;
constexpr int titleHomeY = 40;
constexpr int titleLiftedY = 30;

// Escape while the highscore name is typed empties the name: ending here would lose the entry. While the file
// dialog is open, Escape closes the dialog as a cancel.
bool isQuitKey(const std::string& key) {
    return (key.size() == 1 && key[0] == escapeKey && !nameEntryActive() && !fileDialogOpen()) || key == closeKey;
}

void moveTitle() {
    if (screenNumber != playScreen) {
        placeTitle(titleHomeY);
    } else if (leavingScreen == 1) {
        lowerTitleTo(titleHomeY);
    } else {
        raiseTitleTo(titleLiftedY);
    }
}

void fade() {
    if (enteringScreen == 1) {
        fadeInStep();
    } else if (leavingScreen == 1) {
        fadeOutStep();
    }
}

}  // namespace

bool startUp(Program& program) {
    seedRandom(seedFromClock(timerSeconds()));
    random15();
    resetFonts();
    loadFont("Comic", comicGlyphs);
    loadFont("Comic_Bold", comicBoldGlyphs);
    settleSaveFolder(programDir + "/data", playerDataDir);
    loadSettings();
    if (!openScreen(settings.fullScreen)) {
        return false;
    }
    setPages(1, 0);
    loadPictures();
    program.backgroundCoversPage = coversPageOpaquely(backgroundImage);
    selectFont("Comic");
    buildScreen(mainMenuScreen);
    currentPanel = targetPanel;
    buildLetterBoard();
    return true;
}

FrameResult runFrame(Program& program) {
    pollMouse();
    currentKey = pollKey();
    if (isQuitKey(currentKey)) {
        return FrameResult::Shutdown;
    }
    beginFrameSteps(windowShowing());
    drawBackdrop(backgroundImage, titleImage, titleX, titleImageY, program.backgroundCoversPage);
    moveTitle();
    flyScreenOut();
    fade();
    updateKeyboardFocus();
    rememberMenuChoice();
    const int screenBefore = screenNumber;
    dispatchScreen(program.session, screenNumber);
    if (screenNumber != screenBefore) {
        dropPresses();
    }
    if (shutdownRequested()) {
        dropFrameSteps();
        return FrameResult::Shutdown;
    }
    sleepMs(settings.speed);
    showFrame();
    return FrameResult::Continue;
}

int shutDown(Program& /*program*/) {
    closeFileDialog();
    saveUnsavedScores();
    destroyPictures();
    return 0;
}

// Each floor resets what it owns, bottom up; tests/check_resets.sh finds a record no floor resets.
void resetProgram() {
    resetPlatformFloor();
    resetBaseFloor();
    resetDrawFloor();
    resetFilesFloor();
    resetRulesFloor();
    resetWidgetsFloor();
    resetScreensFloor();
    resetKeyboardFocus();
}

}  // namespace noosle
