#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"

namespace noosle {

namespace {

// As the XDG rules and the common libraries do: without HOME, the home folder is the one the password
// database gives. SDL knows only HOME, so it is told through it.
void takeHomeFromPasswordDatabase() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        ::setenv("HOME", found->pw_dir, 1);
    }
}

}  // namespace

std::string playerDataDir() {
    // An empty or relative XDG_DATA_HOME is to be ignored, but SDL would build "/noosle" or a folder
    // below the working directory from it.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] != '/') {
        ::unsetenv("XDG_DATA_HOME");
    }
    takeHomeFromPasswordDatabase();
    char* path = SDL_GetPrefPath("", "noosle");
    if (path == nullptr) {
        return {};
    }
    std::string dir(path);
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') {
        dir.pop_back();
    }
    return dir;
}

}  // namespace noosle
