// The media interface on the browser's Web Audio. Every alias is a sound of its own, decoded by the browser
// (WAV, OGG, MP3, FLAC, whatever it plays); the music alias loops like any sound played repeating. Browsers
// allow no sound before the player's first click or key: effects before it are let go, and music asked for
// meanwhile begins with that click. A file the browser cannot decode stays silent.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/media_device.h"

namespace noosle {

class WebMediaDevice : public MediaDevice {
public:
    WebMediaDevice() = default;
    ~WebMediaDevice() override;
    WebMediaDevice(const WebMediaDevice&) = delete;
    WebMediaDevice& operator=(const WebMediaDevice&) = delete;

    bool open(const std::string& path, const std::string& alias) override;
    bool play(const std::string& alias, Playback playback) override;
    bool stop(const std::string& alias) override;
    bool close(const std::string& alias) override;
    std::optional<int> position(const std::string& alias) override;

private:
    std::set<std::string> opened;
};

}  // namespace noosle
