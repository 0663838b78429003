#include "screens/screens.h"

#include "files/highscores.h"
#include "files/settings.h"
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

void dispatchScreen(Session& session) {
    switch (session.screen.id) {
    case ScreenId::MainMenu: runMainMenu(session); break;
    case ScreenId::OptionsMenu: runOptionsMenu(session); break;
    case ScreenId::Credits: runCredits(session); break;
    case ScreenId::Quit: runQuitScreen(session); break;
    case ScreenId::Play: runPlayScreen(session); break;
    case ScreenId::Sound: runSoundScreen(session); break;
    case ScreenId::WordFile: runWordFileScreen(session); break;
    case ScreenId::GameMode: runGameModeScreen(session); break;
    case ScreenId::Highscore: runHighscoreScreen(session); break;
    case ScreenId::Graphics: runGraphicsScreen(session); break;
    case ScreenId::None: break;  // before the first screen nothing runs
    }
}

}  // namespace noosle
