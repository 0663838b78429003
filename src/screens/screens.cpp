/*
 * Switches between the screens: it builds the one to enter, picks the update and the draw for the
 * one that stands by session.screen.id, and does afterwards what an update put off. An update
 * writes such decisions into session.next, and followUp, called once the frame is drawn, carries
 * them out. Entering a screen there rebuilds session.screen, so both switches choose by the new id
 * from the next frame on.
 */
#include "screens/screens.h"

#include <utility>

#include "files/highscores.h"
#include "files/settings.h"
#include "screens/round.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

void enterScreen(Session& session, ScreenId screen) {
    buildScreen(session.screen, screen, isTimedMode(session.files.settings.gameMode));
    session.looks.startTextFade();
    session.focus.clear();  // a new screen starts with nothing focused, as the first one does
    if (screen == ScreenId::Highscore) {
        // Another game on the same folder may have entered results since this one read the file.
        loadScores(session.files.scores, session.files.folder);
    }
}

NewGame newGameOf(const PlayerFiles& files) {
    // The word lists are passed by address, so the files must still be there when the move is
    // played, which may be later in the frame.
    return NewGame{&files.words, files.settings.gameMode, files.settings.timeLimit};
}

void followUp(Session& session) {
    // Taken out and emptied in one step, so that each decision is carried out once and the next
    // frame starts with none.
    const FollowUp next = std::exchange(session.next, {});
    // A start from the main menu sets both move and enter; the game is dealt first, so the play
    // screen is built over the new one.
    if (next.move) {
        playOnBoard(session.game, session.board, *next.move);
    }
    if (next.wordFile) {
        takeWordFile(session.files, session.resources.fonts, *next.wordFile);
    }
    if (next.enter) {
        enterScreen(session, *next.enter);
    }
    // The box and the choices come after the entry, so when a screen was entered too, these calls
    // work on the new screen's state.
    if (next.dismissBox) {
        dismissDialog(session.screen.dialog);
    }
    if (next.clearBoxChoice) {
        clearDialogChoice(session.screen.dialog);
    }
    if (next.clearMenuChoice) {
        clearMenuChoice(session.screen);
    }
}

void drawMenuScreen(const Session& session, PanelPainting& painting, std::span<const PlacedText> lines) {
    drawMenu(session.screen, painting, session.resources, session.looks.textColour());
    drawTextLines(session.resources.fonts.regular, lines, session.looks.textColour());
}

void updateScreen(Session& session) {
    switch (session.screen.id) {
    case ScreenId::MainMenu: updateMainMenu(session); break;
    case ScreenId::OptionsMenu: updateOptionsMenu(session); break;
    case ScreenId::Credits: updateCredits(session); break;
    case ScreenId::Quit: updateQuitScreen(session); break;
    case ScreenId::Play: updatePlayScreen(session); break;
    case ScreenId::Sound: updateSoundScreen(session); break;
    case ScreenId::WordFile: updateWordFileScreen(session); break;
    case ScreenId::GameMode: updateGameModeScreen(session); break;
    case ScreenId::Highscore: updateHighscoreScreen(session); break;
    case ScreenId::Graphics: updateGraphicsScreen(session); break;
    case ScreenId::None: break;  // before the first screen nothing runs
    }
}

void drawScreen(const Session& session, PanelPainting& painting) {
    // An update that only sets session.next.enter leaves the id alone, so this picks the same
    // screen that was just updated.
    switch (session.screen.id) {
    case ScreenId::MainMenu: drawMainMenu(session, painting); break;
    case ScreenId::OptionsMenu: drawOptionsMenu(session, painting); break;
    case ScreenId::Credits: drawCredits(session, painting); break;
    case ScreenId::Quit: drawQuitScreen(session, painting); break;
    case ScreenId::Play: drawPlayScreen(session, painting); break;
    case ScreenId::Sound: drawSoundScreen(session, painting); break;
    case ScreenId::WordFile: drawWordFileScreen(session, painting); break;
    case ScreenId::GameMode: drawGameModeScreen(session, painting); break;
    case ScreenId::Highscore: drawHighscoreScreen(session, painting); break;
    case ScreenId::Graphics: drawGraphicsScreen(session, painting); break;
    case ScreenId::None: break;
    }
}

}  // namespace noosle
