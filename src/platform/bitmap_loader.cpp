// BMP decoding is SDL's: its reader is well kept and fuzzed upstream. We only convert and copy.
#include <SDL.h>

#include <algorithm>

#include "platform/platform.h"

namespace noosle {

int loadBitmap(const std::string& path, Image& image) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        return 1;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(file, 1);
    if (loaded == nullptr) {
        return 2;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) {
        return 3;
    }
    // A picture larger than its buffer is clipped to the buffer: nothing is ever written outside it.
    const int width = std::min(pixels->w, image.width);
    const int height = std::min(pixels->h, image.height);
    SDL_LockSurface(pixels);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = row[x] & rgbMask;
        }
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    return 0;
}

}  // namespace noosle
