#include "files/save_folder.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "base/resources.h"
#include "platform/player_texts.h"

namespace noosle {

std::string saveDir;
bool noSaveFolder = false;

void resetSaveFolder() {
    saveDir.clear();
    noSaveFolder = false;
}

std::string saveFolder() {
    if (noSaveFolder) {
        return {};
    }
    return saveDir.empty() ? programDir + "/data" : saveDir;
}

std::string inSaveFolder(const std::string& name) {
    const std::string folder = saveFolder();
    return folder.empty() ? std::string() : folder + "/" + name;
}

bool folderWritable(const std::string& dir) {
    std::string probe = dir + "/.noosle-write-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

std::string chooseSaveFolder(const std::string& gameDataDir, Install install, std::string (*playerDir)()) {
    if (install == Install::SelfContained && folderWritable(gameDataDir)) {
        return gameDataDir;
    }
    return playerDir();
}

void settleSaveFolder(const std::string& gameDataDir, std::string (*playerDir)()) {
    saveDir = chooseSaveFolder(gameDataDir, thisInstall, playerDir);
    noSaveFolder = saveDir.empty();
    if (noSaveFolder) {
        std::fputs(std::string(utf8Text(Text::errorNoSaveFolder)).c_str(), stderr);
    }
}

}  // namespace noosle
