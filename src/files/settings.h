// The player's choices, kept in data/settings.dat.
#pragma once

#include <string>
#include <string_view>

#include "base/game_modes.h"
#include "files/save_folder.h"

namespace noosle {

// The switches stay the numbers the file holds: any non-zero one is on, and a hand-edited 7 is written back
// as 7.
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

// The settings file as read, with what was missing, damaged or out of range repaired in the record (an
// empty music file also switches the music off); repaired says the file should be written back.
// Reading touches nothing else: the program applies the record in game_files.
struct SettingsFile {
    Settings values;
    bool repaired = false;
};
// The defaults (word file, tune) lie in the game's own folder, programDir.
SettingsFile readSettingsFile(const SaveFolder& folder, const std::string& programDir);
// Writes the nine values, and nothing else; a failure is said on standard error.
void writeSettingsFile(const SaveFolder& folder, const Settings& values);

// The nine stored values read from the file's bytes (playingMusic stays empty), and written back as
// nine lines with CR LF.
Settings parseSettings(std::string_view bytes);
std::string formatSettings(const Settings& values);
std::string settingsFilePath(const SaveFolder& folder);
std::string firstStartMusicFile(const std::string& programDir);

}  // namespace noosle
