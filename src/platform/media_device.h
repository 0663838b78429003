// The media interface behind the music and the click effects: a sound file opened under an alias, played
// from its beginning once or looping, stopped, closed, and asked where it stands. The SDL_mixer device
// plays it; tests put a recorder in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace noosle {

// The alias of the one piece of music; every other alias is an effect that sounds over it.
inline constexpr std::string_view musicAlias = "bgmusic";

enum class Playback { Once, Repeat };

class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    // Opens a regular file under a free alias; false when the file is not there or cannot be played, or
    // when the alias is open already.
    virtual bool open(const std::string& path, const std::string& alias) = 0;
    // Starts the alias's sound from its beginning and returns at once; Repeat starts it again at its end.
    virtual bool play(const std::string& alias, Playback playback) = 0;
    // Both false for an alias that is not open.
    virtual bool stop(const std::string& alias) = 0;
    virtual bool close(const std::string& alias) = 0;
    // Milliseconds since the sound began; nothing while the alias is silent or not open.
    virtual std::optional<int> position(const std::string& alias) = 0;
    // Told every frame whether nobody sees the game (its window minimised or covered): a device may then let
    // go of the sound hardware while nothing sounds, and takes it back once the game is seen or a sound is
    // asked for.
    virtual void unseen(bool nobodySees) { (void)nobodySees; }
};

void setMediaDevice(MediaDevice* device);
MediaDevice* mediaDevice();  // null: silent

}  // namespace noosle
