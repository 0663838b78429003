// The media command interface on SDL2_mixer. It understands exactly the commands the game sends:
//   open "<path>" type MPEGVideo alias <name>, play <name> from 0 [repeat], stop <name>, close <name>,
//   status <name> position.
// "bgmusic" is the one piece of music; every other alias is an effect on a mixer channel of its own, so
// effects sound over the music and over each other. Errors are silent: a non-zero result and no sound.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/media_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace noosle {

class SdlMediaDevice : public MediaDevice {
public:
    SdlMediaDevice();  // opens the audio device, or SDL's silent dummy device when there is none
    ~SdlMediaDevice() override;
    SdlMediaDevice(const SdlMediaDevice&) = delete;
    SdlMediaDevice& operator=(const SdlMediaDevice&) = delete;

    int send(const std::string& command, std::string* reply) override;
    bool shortPath(const std::string& path, std::string& out) override;

    bool audioReady() const { return ready; }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;   // an effect
        Mix_Music* music = nullptr;   // the music
        int channel = -1;
        unsigned startedAt = 0;       // SDL ticks when play began
        bool started = false;
    };

    int open(const std::string& path, const std::string& alias);
    int play(const std::string& alias, const std::vector<std::string>& options);
    int stop(const std::string& alias);
    int close(const std::string& alias);
    int position(const std::string& alias, std::string* reply);
    bool isPlaying(const Sound& sound) const;
    int channelFor(const std::string& alias);

    bool ready = false;
    std::map<std::string, Sound> sounds;          // open aliases
    std::map<std::string, int> channels;          // an effect keeps its channel for the whole run
};

}  // namespace noosle
