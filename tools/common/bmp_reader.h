// Reads the uncompressed 24-bit BMP files the picture generator writes, without SDL.
#pragma once

#include <optional>
#include <string>

#include "platform/raster.h"

namespace noosle::tools {

std::optional<Image> readBitmap24(const std::string& path);

}  // namespace noosle::tools
