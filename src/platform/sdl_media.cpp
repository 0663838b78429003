#include "platform/sdl_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <filesystem>

#include "platform/player_texts.h"
#include "platform/regular_file.h"
#include "platform/sdl_file.h"

namespace noosle {

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferSamples = 1024;
constexpr int loopForever = -1;
constexpr int playOnce = 0;

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, outputChannels, bufferSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

SdlMediaDevice::SdlMediaDevice() {
    ready = openMixer();
    if (!ready) {
        // No sound card, no sound server: the game still runs, silently, on SDL's dummy device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ready = openMixer();
    }
    if (ready) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);  // what is missing simply will not load
    }
    audioStarted = ready;
}

SdlMediaDevice::~SdlMediaDevice() {
    while (!sounds.empty()) {
        close(sounds.begin()->first);
    }
    if (ready && !resting) {
        Mix_CloseAudio();
    }
    if (audioStarted) {  // also when the device rests or could not be taken back
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlMediaDevice::unseen(bool nobodySees) {
    if (!nobodySees) {
        takeBack();
        return;
    }
    if (!ready || resting || Mix_Playing(-1) != 0 || Mix_PlayingMusic() != 0) {
        return;
    }
    Uint16 format = 0;
    if (Mix_QuerySpec(&restFrequency, &format, &restChannels) == 0) {
        return;
    }
    restFormat = format;
    Mix_CloseAudio();
    resting = true;
}

// The same frequency, format and channels as before, with no change allowed (SDL converts for a device
// that differs now): the sounds loaded were converted for exactly these. Without a device the game goes on
// silently, as it starts without one.
bool SdlMediaDevice::takeBack() {
    if (!resting) {
        return ready;
    }
    resting = false;
    const int allocated = static_cast<int>(channels.size());
    ready = Mix_OpenAudioDevice(restFrequency, restFormat, restChannels, bufferSamples, nullptr, 0) == 0;
    if (!ready) {
        std::fputs(filled(utf8Text(Text::errorSoundDeviceLost), {Mix_GetError()}).c_str(), stderr);
        return false;
    }
    if (allocated > Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(allocated);
    }
    return true;
}

// The player cannot hear why the music stays silent: the file the settings name is said, once until another
// file plays, since the game asks for it again at every save. No file named (a blank) is no music, not a fault.
bool SdlMediaDevice::refuseMusic(const std::string& path, Text reason) {
    if (path.find_first_not_of(' ') != std::string::npos && path != refusedMusic) {
        refusedMusic = path;
        std::fputs(filled(utf8Text(Text::errorMusicNotPlayed), {path, std::string(utf8Text(reason))}).c_str(), stderr);
    }
    return false;
}

bool SdlMediaDevice::open(const std::string& path, const std::string& alias) {
    std::error_code error;
    if (!takeBack() || alias.empty() || sounds.count(alias) != 0) {
        return false;  // an alias in use must be closed first
    }
    const bool music = alias == musicAlias;
    if (!std::filesystem::is_regular_file(path, error)) {
        // A named pipe would stall the loader, a folder cannot be played.
        return music ? refuseMusic(path, Text::errorMusicMissing) : false;
    }
    Sound sound;
    if (music) {
        // Streamed while it plays: the source stays open with the music.
        SDL_RWops* source = openRegularRw(path, largestSoundFile);
        if (source == nullptr) {
            return refuseMusic(path, Text::errorMusicUnreadable);
        }
        if (SDL_RWsize(source) == 0) {
            SDL_RWclose(source);
            return refuseMusic(path, Text::errorMusicEmpty);
        }
        sound.music = Mix_LoadMUS_RW(source, 1);
        if (sound.music == nullptr) {
            return refuseMusic(path, Text::errorMusicNotMusic);
        }
        sound.path = path;
        if (path != refusedMusic) {
            refusedMusic.clear();  // another file: the one refused before is said again when it comes back
        }
    } else {
        SDL_RWops* source = openRegularRw(path, largestEffectFile);
        sound.chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (sound.chunk == nullptr) {
            return false;
        }
        sound.channel = channelFor(alias);
    }
    sounds[alias] = sound;
    return true;
}

int SdlMediaDevice::channelFor(const std::string& alias) {
    const auto found = channels.find(alias);
    if (found != channels.end()) {
        return found->second;
    }
    const int channel = static_cast<int>(channels.size());
    if (channel >= Mix_AllocateChannels(-1)) {
        Mix_AllocateChannels(channel + 1);
    }
    channels[alias] = channel;
    return channel;
}

bool SdlMediaDevice::play(const std::string& alias, Playback playback) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return false;
    }
    Sound& sound = found->second;
    if (!takeBack()) {
        return false;
    }
    const bool repeat = playback == Playback::Repeat;
    int result = 0;
    if (sound.music != nullptr) {
        result = Mix_PlayMusic(sound.music, repeat ? loopForever : playOnce);
    } else {
        // Playing on the alias's own channel cuts off what still sounds there: the effect restarts.
        result = Mix_PlayChannel(sound.channel, sound.chunk, repeat ? loopForever : playOnce) < 0 ? -1 : 0;
    }
    if (result != 0) {
        // A file cut after its first bytes loads, but has nothing to play.
        return sound.music != nullptr ? refuseMusic(sound.path, Text::errorMusicNotMusic) : false;
    }
    sound.repeat = repeat;
    sound.started = true;
    sound.startedAt = SDL_GetTicks();
    return true;
}

bool SdlMediaDevice::stop(const std::string& alias) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return false;
    }
    Sound& sound = found->second;
    // Without a device SDL_mixer has no channels left to halt (and nothing sounds).
    if (ready && !resting) {
        if (sound.music != nullptr) {
            if (sound.started) {
                Mix_HaltMusic();
            }
        } else {
            Mix_HaltChannel(sound.channel);
        }
    }
    sound.started = false;
    return true;
}

bool SdlMediaDevice::close(const std::string& alias) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return false;
    }
    stop(alias);
    Sound& sound = found->second;
    if (sound.music != nullptr) {
        Mix_FreeMusic(sound.music);
    } else {
        Mix_FreeChunk(sound.chunk);
    }
    sounds.erase(found);
    return true;
}

bool SdlMediaDevice::isPlaying(const Sound& sound) const {
    if (!sound.started || !ready || resting) {
        return false;
    }
    if (sound.music != nullptr) {
        return Mix_PlayingMusic() != 0;
    }
    return Mix_Playing(sound.channel) != 0;
}

std::optional<int> SdlMediaDevice::position(const std::string& alias) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return std::nullopt;
    }
    const Sound& sound = found->second;
    if (!isPlaying(sound)) {
        // Music that loops has ended only when there was nothing to play: a file cut after its header.
        if (sound.music != nullptr && sound.started && sound.repeat && ready && !resting) {
            refuseMusic(sound.path, Text::errorMusicNotMusic);
        }
        return std::nullopt;
    }
    return static_cast<int>(SDL_GetTicks() - found->second.startedAt);
}

}  // namespace noosle
