/*
 * Owns the shared settings; after a reset, speed is 0 until loadSettings runs.
 */
#include "data/settings.h"
namespace noosle {
Settings settings;
void loadSettings() { settings.speed = defaultSpeed; }
void saveSettings() {}
void resetSettings() { settings = Settings{}; }
}
