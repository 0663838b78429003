/*
 * Defines five screen functions with empty bodies; each returns at once.
 */
#include "shell/screens.h"
namespace noosle {
void runSoundScreen() {}
void runWordFileScreen() {}
void runGameModeScreen() {}
void runHighscoreScreen() {}
void runGraphicsScreen() {}
}
