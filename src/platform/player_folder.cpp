#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"

namespace noosle {

std::string playerDataDir() {
    // An empty or relative XDG_DATA_HOME is to be ignored, but SDL would build "/noosle" or a folder
    // below the working directory from it.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] != '/') {
        ::unsetenv("XDG_DATA_HOME");
    }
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
