// PNG pictures for tests: committed references and the pictures written when a comparison fails.
#pragma once

#include <optional>
#include <string>

#include "platform/raster.h"

namespace noosle::testing {

// The picture as 0xRRGGBB pixels; nothing when the file is missing or not a readable PNG.
std::optional<Image> readPng(const std::string& path);
// Writes red, green and blue of each pixel (the alpha byte of a page pixel does not count). True on success.
bool writePng(const std::string& path, const Image& image);

}  // namespace noosle::testing
