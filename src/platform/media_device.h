// The media command interface: text commands such as "open <path> type MPEGVideo alias bgmusic".
// The SDL_mixer interpreter plays them; tests put a recorder in its place.
#pragma once

#include <string>

namespace noosle {

class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    // Sends one command; returns 0 on success, non-zero on an error. A reply, when asked for, goes to reply.
    virtual int send(const std::string& command, std::string* reply) = 0;
    // The path as the command wants it; false when the file is not there (as the short-path call would fail).
    virtual bool shortPath(const std::string& path, std::string& out) = 0;
};

void setMediaDevice(MediaDevice* device);
MediaDevice* mediaDevice();  // null: silent

}  // namespace noosle
