#include "files/save_folder.h"

#include <cstdlib>
#include <unistd.h>

#include "base/resources.h"

namespace noosle {

std::string saveDir;

std::string saveFolder() { return saveDir.empty() ? programDir + "/data" : saveDir; }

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
    const std::string own = playerDir();
    return own.empty() ? gameDataDir : own;
}

}  // namespace noosle
