#include <SDL.h>

#include "platform/platform.h"

namespace noosle {

std::string playerDataDir() {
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
