#include "screens/screens.h"

namespace noosle {

void dispatchScreen(int number) {
    switch (number) {
    case 1: runMainMenu(); break;
    case 2: runOptionsMenu(); break;
    case 3: runCredits(); break;
    case 4: runQuitScreen(); break;
    case 5: runPlayScreen(); break;
    case 6: runSoundScreen(); break;
    case 7: runWordFileScreen(); break;
    case 8: runGameModeScreen(); break;
    case 9: runHighscoreScreen(); break;
    case 10: runGraphicsScreen(); break;
    default: break;  // an unknown screen does nothing
    }
}

}  // namespace noosle
