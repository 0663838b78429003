// SDL's readers (pictures, sounds) fed only from a regular file within its size limit (see regular_file.h).
#pragma once

#include <cstdint>
#include <string>

struct SDL_RWops;

namespace noosle {

// Null when the path is no readable regular file of at most maxBytes; the caller frees it.
SDL_RWops* openRegularRw(const std::string& path, std::uint64_t maxBytes);

}  // namespace noosle
