#include "screens/screens.h"

#include "widgets/screen_layout.h"

namespace noosle {

void enterScreen(Session& session, int screen) {
    buildScreen(screen, isTimedMode(session.files.settings.gameMode));
    session.looks.startTextFade();
    session.focus.clear();  // a new screen starts with nothing focused, as the first one does
}

void dispatchScreen(Session& session, int number) {
    switch (number) {
    case 1: runMainMenu(session); break;
    case 2: runOptionsMenu(session); break;
    case 3: runCredits(session); break;
    case 4: runQuitScreen(session); break;
    case 5: runPlayScreen(session); break;
    case 6: runSoundScreen(session); break;
    case 7: runWordFileScreen(session); break;
    case 8: runGameModeScreen(session); break;
    case 9: runHighscoreScreen(session); break;
    case 10: runGraphicsScreen(session); break;
    default: break;  // an unknown screen does nothing
    }
}

}  // namespace noosle
