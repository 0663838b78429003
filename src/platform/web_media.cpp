/*
 * Passes the media interface's calls on to the page's JavaScript audio functions and keeps the set
 * of aliases that are open. A sound file is read whole here, so the page is given its bytes and
 * never a path. Playing, stopping or asking the position of an alias outside the set fails before
 * the page is called.
 */
#include "platform/web_media.h"

#include "platform/regular_file.h"

// The page's side (web_page.js).
extern "C" {
int noosle_sound_open(const char* alias, const void* bytes, int size);
void noosle_sound_play(const char* alias, int repeat);
void noosle_sound_stop(const char* alias);
void noosle_sound_close(const char* alias);
int noosle_sound_position(const char* alias);
}

namespace noosle {

WebMediaDevice::~WebMediaDevice() {
    while (!opened.empty()) {
        close(*opened.begin());
    }
}

bool WebMediaDevice::open(const std::string& path, const std::string& alias) {
    if (alias.empty() || opened.count(alias) != 0) {
        return false;  // an alias in use must be closed first
    }
    std::string bytes;
    // The music alias may be as large as largestSoundFile, any other alias only as large as
    // largestEffectFile. An empty file is refused like an unreadable one.
    const std::uint64_t limit = alias == musicAlias ? largestSoundFile : largestEffectFile;
    if (!readRegularFile(path, limit, bytes) || bytes.empty()) {
        return false;
    }
    if (noosle_sound_open(alias.c_str(), bytes.data(), static_cast<int>(bytes.size())) == 0) {
        return false;  // no Web Audio in this browser
    }
    // Recorded only after the page has accepted the bytes, so a failed open leaves the alias free
    // for another try.
    opened.insert(alias);
    return true;
}

bool WebMediaDevice::play(const std::string& alias, Playback playback) {
    if (opened.count(alias) == 0) {
        return false;
    }
    noosle_sound_play(alias.c_str(), playback == Playback::Repeat ? 1 : 0);
    return true;
}

bool WebMediaDevice::stop(const std::string& alias) {
    if (opened.count(alias) == 0) {
        return false;
    }
    noosle_sound_stop(alias.c_str());
    return true;
}

bool WebMediaDevice::close(const std::string& alias) {
    if (opened.erase(alias) == 0) {
        return false;
    }
    noosle_sound_close(alias.c_str());
    return true;
}

std::optional<int> WebMediaDevice::position(const std::string& alias) {
    if (opened.count(alias) == 0) {
        return std::nullopt;
    }
    const int at = noosle_sound_position(alias.c_str());
    // Zero is a position like any other; only a negative answer becomes no value.
    if (at < 0) {
        return std::nullopt;
    }
    return at;
}

}  // namespace noosle
