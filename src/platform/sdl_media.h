// The media interface on SDL2_mixer. The music alias plays as the one piece of music; every other alias is
// an effect on a mixer channel of its own, so effects sound over the music and over each other. Errors give
// a false result and no sound; a music file that cannot be played is also said on standard error, once.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/media_device.h"
#include "platform/player_texts.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace noosle {

class SdlMediaDevice : public MediaDevice {
public:
    SdlMediaDevice();  // opens the audio device, or SDL's silent dummy device when there is none
    ~SdlMediaDevice() override;
    SdlMediaDevice(const SdlMediaDevice&) = delete;
    SdlMediaDevice& operator=(const SdlMediaDevice&) = delete;

    bool open(const std::string& path, const std::string& alias) override;
    bool play(const std::string& alias, Playback playback) override;
    bool stop(const std::string& alias) override;
    bool close(const std::string& alias) override;
    std::optional<int> position(const std::string& alias) override;
    // SDL's sound thread wakes for every buffer even while nothing sounds: a game nobody sees lets the device
    // go until it is seen again or a sound is asked for.
    void unseen(bool nobodySees) override;

    bool audioReady() const { return ready; }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;   // an effect
        Mix_Music* music = nullptr;   // the music
        int channel = -1;
        std::string path;             // the music's file
        unsigned startedAt = 0;       // SDL ticks when play began
        bool started = false;
        bool repeat = false;
    };

    bool isPlaying(const Sound& sound) const;
    int channelFor(const std::string& alias);
    bool takeBack();
    bool refuseMusic(const std::string& path, Text reason);

    bool ready = false;
    bool audioStarted = false;  // SDL's sound and the mixer were started, and are ended with the device
    bool resting = false;  // the device let go while nobody sees the game, with nothing sounding
    // The device as it was when let go: taken back in exactly this form, the loaded sounds fit it unchanged.
    int restFrequency = 0;
    unsigned short restFormat = 0;
    int restChannels = 0;
    std::map<std::string, Sound> sounds;          // open aliases
    std::map<std::string, int> channels;          // an effect keeps its channel for the whole run
    std::string refusedMusic;                     // the music file last said to be unplayable
};

}  // namespace noosle
