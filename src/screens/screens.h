// One function per screen; the main loop calls the current one once a frame.
#pragma once

#include "screens/session.h"

namespace noosle {

void runMainMenu(Session& session);
void runOptionsMenu(Session& session);
void runCredits(Session& session);
void runQuitScreen(Session& session);
void runPlayScreen(Session& session);
void runSoundScreen(Session& session);
void runWordFileScreen(Session& session);
void runGameModeScreen(Session& session);
void runHighscoreScreen(Session& session);
void runGraphicsScreen(Session& session);

// The frame of the screen that stands.
void dispatchScreen(Session& session);

}  // namespace noosle
