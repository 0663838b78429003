// A media device for tests: records every call as a line ("open bgmusic /music/tune.ogg", "play bgmusic
// repeat", "play pressdown", "stop bgmusic", "close bgmusic", "position bgmusic"), answers as told, and
// installs itself while it lives.
#pragma once

#include <optional>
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

    // Opens when the file "exists": named with addFile, or a regular file when realFiles is set; and when
    // openSucceeds.
    bool open(const std::string& path, const std::string& alias) override;
    bool play(const std::string& alias, Playback playback) override;
    bool stop(const std::string& alias) override;
    bool close(const std::string& alias) override;
    std::optional<int> position(const std::string& alias) override;

    void addFile(const std::string& path) { files.insert(path); }
    bool realFiles = false;
    bool openSucceeds = true;
    std::optional<int> positionAnswer;  // what position answers: nothing means silent

    std::vector<std::string> commands;
    void clear() { commands.clear(); }
    // The calls that begin with the text (e.g. "play ").
    std::vector<std::string> startingWith(const std::string& prefix) const;
    // The aliases played, in order.
    std::vector<std::string> played() const;

private:
    std::set<std::string> files;
};

}  // namespace noosle::testing
