// One function per screen; the main loop calls the current one once a frame.
#pragma once

#include "screens/session.h"
#include "widgets/menu.h"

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

// The widgets of the standing screen that cannot act for what the player's files or the game hold now: on the
// main menu "Spiel Starten" while no group can be played and "Highscore" in a mode without a table, on the
// play screen the jokers spent. Asked anew every frame, by the screen, which draws and refuses them, and by
// the keyboard focus, which passes them by.
WidgetSet unableWidgets(const Session& session);

// The frame of the screen that stands.
void dispatchScreen(Session& session);

}  // namespace noosle
