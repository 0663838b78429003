// BMP decoding is SDL's: its reader is well kept and fuzzed upstream. We only convert and copy.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/sdl_file.h"

namespace noosle {

namespace {

constexpr int headerBytes = 54;
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitFields = 3;

std::uint32_t read32(const Uint8* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Only an uncompressed picture whose rows are really in the file goes on to the decoder: a header that
// claims a giant picture must not make it reserve gigabytes before it finds the file too short.
bool plausible(SDL_RWops* source) {
    Uint8 header[headerBytes];
    const Sint64 size = SDL_RWsize(source);
    if (size < headerBytes || SDL_RWread(source, header, 1, headerBytes) != headerBytes ||
        SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
        return false;
    }
    const std::uint32_t compression = read32(header + 30);
    if (header[0] != 'B' || header[1] != 'M' || (compression != uncompressed && compression != bitFields)) {
        return false;
    }
    const auto width = static_cast<std::int64_t>(static_cast<std::int32_t>(read32(header + 18)));
    const auto height = static_cast<std::int64_t>(static_cast<std::int32_t>(read32(header + 22)));
    const std::int64_t bits = header[28] | (header[29] << 8);
    if (width <= 0 || width > maxImageWidth || height == 0 || std::llabs(height) > maxImageHeight) {
        return false;
    }
    const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
    return rowBytes * std::llabs(height) <= size;
}

BitmapLoad decodeInto(SDL_RWops* source, Image& image) {
    if (!plausible(source)) {
        SDL_RWclose(source);
        return BitmapLoad::NotDecoded;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(source, 1);
    if (loaded == nullptr) {
        return BitmapLoad::NotDecoded;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (pixels == nullptr) {
        return BitmapLoad::NotConverted;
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
    return BitmapLoad::Loaded;
}

}  // namespace

BitmapLoad loadBitmap(const std::string& path, Image& image) {
    SDL_RWops* file = openRegularRw(path, largestPictureFile);
    if (file == nullptr) {
        return BitmapLoad::NotOpened;
    }
    return decodeInto(file, image);
}

BitmapLoad loadBitmapFromMemory(const void* data, std::size_t size, Image& image) {
    SDL_RWops* memory = SDL_RWFromConstMem(data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
    if (memory == nullptr) {
        return BitmapLoad::NotOpened;
    }
    return decodeInto(memory, image);
}

}  // namespace noosle
