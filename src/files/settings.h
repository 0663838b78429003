// The player's choices, kept in data/settings.dat.
#pragma once

#include <string>
#include <string_view>

#include "base/game_modes.h"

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
constexpr int slowestSpeed = 30;
constexpr int fastestSpeed = 1;
constexpr int defaultTimeLimit = firstTimeLimit();

extern Settings settings;

void resetSettings();

// The settings file as read, with what was missing, damaged or out of range repaired in the record (an
// empty music file also switches the music off); repaired says the file should be written back.
// Reading touches nothing else: the program applies the record in game_files.
struct SettingsFile {
    Settings values;
    bool repaired = false;
};
SettingsFile readSettingsFile();
// Writes the nine values, and nothing else; a failure is said on standard error.
void writeSettingsFile(const Settings& values);

// The nine stored values read from the file's bytes (playingMusic stays empty), and written back as
// nine lines with CR LF.
Settings parseSettings(std::string_view bytes);
std::string formatSettings(const Settings& values);
std::string settingsFilePath();
std::string firstStartMusicFile();

}  // namespace noosle
