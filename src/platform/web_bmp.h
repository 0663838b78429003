// Reading an uncompressed BMP without SDL, for the browser build: 24 and 32 bits a pixel, and 1, 4 or 8 bits
// through a palette, rows bottom-up or top-down. Pure, so that the desktop's tests hold it to SDL's reader.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "platform/raster.h"

namespace noosle {

// The picture into the image, clipped to the image's size. NotDecoded, and the image unchanged, for a file that
// is no BMP we read or is shorter than its header says.
BitmapLoad decodeBmp(const unsigned char* data, std::size_t size, Image& image);

}  // namespace noosle
