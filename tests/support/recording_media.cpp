/*
 * Takes the place of the media device and logs each call as a line of text, in call order, for a
 * test to read back. Opening depends on the files the test set up; play, stop and close always
 * succeed.
 */
#include "support/recording_media.h"

#include <filesystem>

namespace noosle::testing {

namespace {
const std::string playPrefix = "play ";
}  // namespace

RecordingMedia::RecordingMedia() { setMediaDevice(this); }

RecordingMedia::~RecordingMedia() {
    // A device installed later by someone else is left in place.
    if (mediaDevice() == this) {
        setMediaDevice(nullptr);
    }
}

bool RecordingMedia::open(const std::string& path, const std::string& alias) {
    // Logged before the outcome is known, so failed attempts appear too.
    commands.push_back("open " + alias + " " + path);
    std::error_code error;
    // The disk is asked only if realFiles is set and the path is not listed. The error code keeps
    // a failed lookup from throwing.
    const bool exists = files.count(path) != 0 || (realFiles && std::filesystem::is_regular_file(path, error));
    return exists && openSucceeds;
}

bool RecordingMedia::play(const std::string& alias, Playback playback) {
    commands.push_back(playPrefix + alias + (playback == Playback::Repeat ? " repeat" : ""));
    return true;
}

bool RecordingMedia::stop(const std::string& alias) {
    commands.push_back("stop " + alias);
    return true;
}

bool RecordingMedia::close(const std::string& alias) {
    commands.push_back("close " + alias);
    return true;
}

std::optional<int> RecordingMedia::position(const std::string& alias) {
    commands.push_back("position " + alias);
    return positionAnswer;
}

std::vector<std::string> RecordingMedia::startingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& c : commands) {
        if (c.rfind(prefix, 0) == 0) {
            found.push_back(c);
        }
    }
    return found;
}

std::vector<std::string> RecordingMedia::played() const {
    std::vector<std::string> aliases;
    for (const std::string& c : startingWith(playPrefix)) {
        const std::size_t end = c.find(' ', playPrefix.size());
        // Cuts out the alias: in "play tune repeat" it starts at 5 and the next space is at 9,
        // giving "tune". Without a second space the rest of the line is taken, so an alias must
        // not contain one.
        aliases.push_back(c.substr(playPrefix.size(), end == std::string::npos ? end : end - playPrefix.size()));
    }
    return aliases;
}

}  // namespace noosle::testing
