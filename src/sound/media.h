// Background music and click effects through the media interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/media_device.h"

namespace noosle {

// Starts the file from its beginning under the alias unless enabled is 0; whatever was open under the alias
// is stopped and released first, also when the new file then fails and leaves silence.
void playMedia(const std::string& file, const std::string& alias, int enabled, Playback playback);
void stopMedia(const std::string& alias);
// Where the alias's sound stands; nothing while it is silent or not open.
std::optional<int> mediaPosition(const std::string& alias);

// The click effects: the game's own sounds in programDir + "/data/snd", heard unless enabled is 0 (the
// player's switch, as the settings hold it).
struct ClickSounds {
    std::string_view programDir;
    int enabled = 0;
};

// The background music under its alias, always looping.
void playMusic(const std::string& file, int enabled);
void stopMusic();
bool musicPlaying();

}  // namespace noosle
