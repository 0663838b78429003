// One function per screen; the main loop calls the current one once a frame.
#pragma once

#include "screens/session.h"

namespace noosle {

void runMainMenu(Session& session);       // screen 1
void runOptionsMenu(Session& session);    // screen 2
void runCredits(Session& session);        // screen 3
void runQuitScreen(Session& session);     // screen 4
void runPlayScreen(Session& session);     // screen 5
void runSoundScreen(Session& session);    // screen 6
void runWordFileScreen(Session& session); // screen 7
void runGameModeScreen(Session& session); // screen 8
void runHighscoreScreen(Session& session);// screen 9
void runGraphicsScreen(Session& session); // screen 10

void dispatchScreen(Session& session, int number);

}  // namespace noosle
