// The player's choices, kept in data/settings.dat.
#pragma once

#include <string>

namespace noosle {

struct Settings {
    int effectsOn = 0;
    int musicOn = 0;
    int fullScreen = 0;
    int speed = 0;
    std::string wordFile;
    std::string wordGroup;
    std::string playingMusic;  // not stored
    std::string musicFile;
    int gameMode = 0;
    int timeLimit = 0;
};

constexpr int defaultSpeed = 15;

extern Settings settings;

void loadSettings();
void saveSettings();
void resetSettings();

}  // namespace noosle
