/*
 * Picks the folder for stored files: the game's own data folder if the install kind allows it and
 * a trial file can be made there, otherwise whatever playerDir returns. An empty choice is passed
 * on as it is, and file() then yields an empty path too.
 */
#include "files/save_folder.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/player_texts.h"

namespace noosle {

std::string SaveFolder::file(const std::string& name) const { return path.empty() ? std::string() : path + "/" + name; }

bool folderWritable(const std::string& dir) {
    // mkstemp writes the real name over the X's, so the unlink below removes the very file it
    // made.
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

std::string settleSaveFolder(const std::string& gameDataDir, std::string (*playerDir)()) {
    std::string folder = chooseSaveFolder(gameDataDir, thisInstall, playerDir);
    if (folder.empty()) {
        std::fputs(std::string(utf8Text(Text::errorNoSaveFolder)).c_str(), stderr);
    }
    return folder;
}

}  // namespace noosle
