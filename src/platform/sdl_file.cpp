/*
 * Wraps a size-checked descriptor in a C stream and that in an SDL reader, each owning the one
 * below.
 */
#include "platform/sdl_file.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>

#include "platform/regular_file.h"

namespace noosle {

SDL_RWops* openRegularRw(const std::string& path, std::uint64_t maxBytes) {
    const int fd = openRegularFile(path, maxBytes);
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    // SDL_TRUE hands over the stream only on success; after a failure it is still ours, and fclose
    // also closes fd.
    if (source == nullptr) {
        std::fclose(file);
    }
    return source;
}

}  // namespace noosle
