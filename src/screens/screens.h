// One function per screen; the main loop calls the current one once a frame.
#pragma once

namespace noosle {

void runMainMenu();       // screen 1
void runOptionsMenu();    // screen 2
void runCredits();        // screen 3
void runQuitScreen();     // screen 4
void runPlayScreen();     // screen 5
void runSoundScreen();    // screen 6
void runWordFileScreen(); // screen 7
void runGameModeScreen(); // screen 8
void runHighscoreScreen();// screen 9
void runGraphicsScreen(); // screen 10

void dispatchScreen(int number);

}  // namespace noosle
