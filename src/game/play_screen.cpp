/*
 * Defines the play screen's step, which does nothing when called.
 */
#include "shell/screens.h"
namespace noosle {
void runPlayScreen() {}
}
