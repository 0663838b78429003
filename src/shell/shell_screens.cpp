/*
 * Defines the four screen entry points with empty bodies, so each returns at once.
 */
#include "shell/screens.h"
namespace noosle {
void runMainMenu() {}
void runOptionsMenu() {}
void runCredits() {}
void runQuitScreen() {}
}
