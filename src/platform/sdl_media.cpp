#include "platform/sdl_media.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <sstream>

#include "platform/regular_file.h"
#include "platform/sdl_file.h"

namespace noosle {

namespace {

constexpr int errorResult = 1;
constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferSamples = 1024;
constexpr int loopForever = -1;
constexpr int playOnce = 0;
const std::string musicAlias = "bgmusic";
const std::string openPrefix = "open \"";
const std::string openSuffix = "\" type MPEGVideo alias ";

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

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

bool validAlias(const std::string& alias) {
    return !alias.empty() && alias.find_first_of(" \t\r\n\"") == std::string::npos;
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
}

SdlMediaDevice::~SdlMediaDevice() {
    while (!sounds.empty()) {
        close(sounds.begin()->first);
    }
    if (ready) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMediaDevice::shortPath(const std::string& path, std::string& out) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    out = path;
    return true;
}

int SdlMediaDevice::send(const std::string& command, std::string* reply) {
    if (reply != nullptr) {
        reply->clear();
    }
    if (command.rfind(openPrefix, 0) == 0) {
        const std::size_t quote = command.find('"', openPrefix.size());
        if (quote == std::string::npos || command.compare(quote, openSuffix.size(), openSuffix) != 0) {
            return errorResult;
        }
        const std::string path = command.substr(openPrefix.size(), quote - openPrefix.size());
        return open(path, command.substr(quote + openSuffix.size()));
    }
    const std::vector<std::string> w = words(command);
    if (w.size() >= 4 && w[0] == "play" && w[2] == "from" && w[3] == "0") {
        return play(w[1], {w.begin() + 4, w.end()});
    }
    if (w.size() == 2 && w[0] == "stop") {
        return stop(w[1]);
    }
    if (w.size() == 2 && w[0] == "close") {
        return close(w[1]);
    }
    if (w.size() == 3 && w[0] == "status" && w[2] == "position") {
        return position(w[1], reply);
    }
    return errorResult;
}

int SdlMediaDevice::open(const std::string& path, const std::string& alias) {
    if (!ready || !validAlias(alias) || sounds.count(alias) != 0) {
        return errorResult;  // an alias in use must be closed first
    }
    Sound sound;
    if (alias == musicAlias) {
        // Streamed while it plays: the source stays open with the music.
        SDL_RWops* source = openRegularRw(path, largestSoundFile);
        sound.music = source != nullptr ? Mix_LoadMUS_RW(source, 1) : nullptr;
        if (sound.music == nullptr) {
            return errorResult;
        }
    } else {
        SDL_RWops* source = openRegularRw(path, largestEffectFile);
        sound.chunk = source != nullptr ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (sound.chunk == nullptr) {
            return errorResult;
        }
        sound.channel = channelFor(alias);
    }
    sounds[alias] = sound;
    return 0;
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

int SdlMediaDevice::play(const std::string& alias, const std::vector<std::string>& options) {
    const auto found = sounds.find(alias);
    if (found == sounds.end() || options.size() > 1 || (options.size() == 1 && options[0] != "repeat")) {
        return errorResult;
    }
    Sound& sound = found->second;
    const bool repeat = options.size() == 1;
    int result = 0;
    if (sound.music != nullptr) {
        result = Mix_PlayMusic(sound.music, repeat ? loopForever : playOnce);
    } else {
        // Playing on the alias's own channel cuts off what still sounds there: the effect restarts.
        result = Mix_PlayChannel(sound.channel, sound.chunk, repeat ? loopForever : playOnce) < 0 ? -1 : 0;
    }
    if (result != 0) {
        return errorResult;
    }
    sound.started = true;
    sound.startedAt = SDL_GetTicks();
    return 0;
}

int SdlMediaDevice::stop(const std::string& alias) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return errorResult;
    }
    Sound& sound = found->second;
    if (sound.music != nullptr) {
        if (sound.started) {
            Mix_HaltMusic();
        }
    } else {
        Mix_HaltChannel(sound.channel);
    }
    sound.started = false;
    return 0;
}

int SdlMediaDevice::close(const std::string& alias) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return errorResult;
    }
    stop(alias);
    Sound& sound = found->second;
    if (sound.music != nullptr) {
        Mix_FreeMusic(sound.music);
    } else {
        Mix_FreeChunk(sound.chunk);
    }
    sounds.erase(found);
    return 0;
}

bool SdlMediaDevice::isPlaying(const Sound& sound) const {
    if (!sound.started) {
        return false;
    }
    if (sound.music != nullptr) {
        return Mix_PlayingMusic() != 0;
    }
    return Mix_Playing(sound.channel) != 0;
}

// The position in milliseconds since play, plus one so that a sound that has just begun is not taken
// for silence: the game reads 0 as "not playing".
int SdlMediaDevice::position(const std::string& alias, std::string* reply) {
    const auto found = sounds.find(alias);
    if (found == sounds.end()) {
        return errorResult;
    }
    const Sound& sound = found->second;
    const Uint32 elapsed = isPlaying(sound) ? SDL_GetTicks() - sound.startedAt + 1 : 0;
    if (reply != nullptr) {
        *reply = std::to_string(elapsed);
    }
    return 0;
}

}  // namespace noosle
