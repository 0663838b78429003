/*
 * Plays sounds by alias through the current media device, which is fetched again on each call and
 * may be null: then starting and stopping do nothing and a position is empty. The music calls are
 * the same functions under one fixed alias, so a new piece replaces the old one.
 */
#include "sound/media.h"

namespace noosle {

void playMedia(const std::string& file, const std::string& alias, int enabled, Playback playback) {
    if (enabled == 0) {
        return;
    }
    // Comes after the enabled check, so a call with enabled 0 leaves a sound already open under
    // the alias alone.
    stopMedia(alias);
    MediaDevice* device = mediaDevice();
    if (device == nullptr || !device->open(file, alias)) {
        return;
    }
    device->play(alias, playback);
}

void stopMedia(const std::string& alias) {
    MediaDevice* device = mediaDevice();
    if (device == nullptr) {
        return;
    }
    device->stop(alias);
    device->close(alias);
}

std::optional<int> mediaPosition(const std::string& alias) {
    MediaDevice* device = mediaDevice();
    if (device == nullptr) {
        return std::nullopt;
    }
    return device->position(alias);
}

void playMusic(const std::string& file, int enabled) {
    playMedia(file, std::string(musicAlias), enabled, Playback::Repeat);
}

void stopMusic() { stopMedia(std::string(musicAlias)); }

bool musicPlaying() { return mediaPosition(std::string(musicAlias)).has_value(); }

}  // namespace noosle
