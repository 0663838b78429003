#include "support/recording_media.h"

#include <filesystem>

namespace noosle::testing {

RecordingMedia::RecordingMedia() { setMediaDevice(this); }

RecordingMedia::~RecordingMedia() {
    if (mediaDevice() == this) {
        setMediaDevice(nullptr);
    }
}

int RecordingMedia::send(const std::string& command, std::string* reply) {
    commands.push_back(command);
    if (command.rfind("open ", 0) == 0) {
        return openResult;
    }
    if (command.rfind("status ", 0) == 0) {
        if (reply != nullptr) {
            *reply = positionResult == 0 ? positionReply : std::string();
        }
        return positionResult;
    }
    return 0;
}

bool RecordingMedia::shortPath(const std::string& path, std::string& out) {
    std::error_code error;
    const bool exists = files.count(path) != 0 || (realFiles && std::filesystem::is_regular_file(path, error));
    if (!exists) {
        return false;
    }
    out = path;
    return true;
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

}  // namespace noosle::testing
