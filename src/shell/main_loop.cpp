#include "shell/main_loop.h"

#include "draw/frame_state.h"
#include "draw/pictures.h"
#include "draw/game_resources.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/save_folder.h"
#include "files/settings.h"
#include "platform/backdrop.h"
#include "platform/page_steps.h"
#include "platform/platform.h"
#include "screens/file_dialog_wait.h"
#include "screens/letter_board.h"
#include "rules/random_sequence.h"
#include "screens/round.h"
#include "screens/round_end_dialog.h"
#include "screens/screens.h"
#include "shell/keyboard_focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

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
bool isQuitKey(const KeyPress& key, const ScreenState& screen, const FileDialogWait& fileDialog) {
    return (key.key == Key::Escape && !nameEntryActive(screen) && !fileDialogOpen(fileDialog)) ||
           key.key == Key::Close;
}

void moveTitle(Looks& looks, const ScreenState& screen) {
    if (screen.id != ScreenId::Play) {
        looks.placeTitle(titleHomeY);
    } else if (screen.leaving) {
        looks.lowerTitleTo(titleHomeY);
    } else {
        looks.raiseTitleTo(titleLiftedY);
    }
}

void fade(Looks& looks, const ScreenState& screen) {
    if (screen.entering) {
        looks.fadeInStep();
    } else if (screen.leaving) {
        looks.fadeOutStep();
    }
}

}  // namespace

bool startUp(Program& program) {
    // One sequence for every game of this run; its first draw is spent as the game has always done.
    program.session.game.random = RandomSequence(seedFromClock(timerSeconds()));
    program.session.game.random.next15();
    Resources& resources = program.session.resources;
    PlayerFiles& files = program.session.files;
    loadFonts(resources.fonts, resources.programDir);
    files.folder.path = settleSaveFolder(resources.programDir + "/data", playerDataDir);
    loadSettings(files, resources.fonts, resources.programDir);
    if (!openScreen(files.settings.fullScreen)) {
        return false;
    }
    setPages(1, 0);
    loadPictures(resources.pictures, resources.programDir);
    program.backgroundCoversPage = coversPageOpaquely(resources.pictures.background);
    enterScreen(program.session, ScreenId::MainMenu);
    ScreenState& screen = program.session.screen;
    screen.panels.current = screen.panels.target;
    buildLetterBoard(program.session.board);
    return true;
}

namespace {

// The frame's update: everything that changes before anything is drawn.
void updateFrame(Session& session) {
    FrameInput& input = session.input;
    ScreenState& screen = session.screen;
    // The title is drawn where the frame found it; its move shows from the next frame.
    session.looks.beginFrame();
    moveTitle(session.looks, screen);
    flyScreenOut(screen);
    fade(session.looks, screen);
    updateKeyboardFocus(input, session.focus, screen, session.board, session.game, unableWidgets(session));
    rememberMenuChoice(screen);
    updateScreen(session);
}

// The frame's draw, from the state the update left: the backdrop, then the screen.
void drawFrame(const Program& program, PanelPainting& painting) {
    const Session& session = program.session;
    beginFrameSteps(windowShowing());
    const Pictures& pictures = session.resources.pictures;
    drawBackdrop(pictures.background, pictures.title, titleX, session.looks.shownTitleY(),
                 program.backgroundCoversPage);
    drawScreen(session, painting);
}

// Once the frame is drawn: what its update decided for after (another screen, the next word, a new game, a
// joker's draw), the presses a changed screen drops, and the focus settling on what can act now.
void finishFrame(Session& session) {
    ScreenState& screen = session.screen;
    const ScreenId screenBefore = screen.id;
    followUp(session);
    if (screen.id != screenBefore) {
        dropPresses(session.board, screen);
    }
    settleKeyboardFocus(session.input, session.focus, screen, session.board, session.game, unableWidgets(session));
    textEntry(nameEntryActive(screen), session.game.playerName);
}

}  // namespace

FrameResult runFrame(Program& program) {
    Session& session = program.session;
    session.input.read(readMouse(), pollKey());
    if (isQuitKey(session.input.key(), session.screen, session.fileDialog)) {
        return FrameResult::Shutdown;
    }
    updateFrame(session);
    if (session.shutdownRequested) {
        finishFrame(session);
        dropFrameSteps();
        return FrameResult::Shutdown;
    }
    drawFrame(program, session.screen.panels.painting);
    finishFrame(session);
    sleepMs(session.files.settings.speed);
    showFrame();
    return FrameResult::Continue;
}

int shutDown(Program& program) {
    closeFileDialog(program.session.fileDialog);
    PlayerFiles& files = program.session.files;
    saveUnsavedScores(files.scores, files.folder);
    destroyPictures(program.session.resources.pictures);
    return 0;
}

// Each floor resets what it owns, bottom up; tests/check_resets.sh finds a record no floor resets.

}  // namespace noosle
