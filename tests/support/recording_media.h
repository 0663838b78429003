// A media device for tests: records every command text, answers as told, and installs itself while it lives.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/media_device.h"

namespace noosle::testing {

class RecordingMedia : public MediaDevice {
public:
    RecordingMedia();  // installs itself
    ~RecordingMedia() override;  // uninstalls itself (media goes silent)
    RecordingMedia(const RecordingMedia&) = delete;
    RecordingMedia& operator=(const RecordingMedia&) = delete;

    int send(const std::string& command, std::string* reply) override;
    // A file "exists" when it was named with addFile, or when realFiles is set and it is a regular file.
    bool shortPath(const std::string& path, std::string& out) override;

    void addFile(const std::string& path) { files.insert(path); }
    bool realFiles = false;
    std::string positionReply = "0";  // what "status ... position" answers
    int openResult = 0;               // what an open command answers
    int positionResult = 0;           // what a position query answers

    std::vector<std::string> commands;
    void clear() { commands.clear(); }
    // The commands that begin with the text (e.g. "play ").
    std::vector<std::string> startingWith(const std::string& prefix) const;

private:
    std::set<std::string> files;
};

}  // namespace noosle::testing
