/*
 * Converts between PNG files and the raster's packed pixels through libpng's simplified interface.
 * Both directions go through a buffer of three bytes per pixel with no padding between rows, so
 * pixel i starts at byte 3 * i.
 */
#include "support/png_file.h"

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace noosle::testing {

namespace {

constexpr int bytesPerPixel = 3;

}  // namespace

std::optional<Image> readPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        return std::nullopt;
    }
    // Reading the header filled in the file's own format; setting this one asks libpng to convert.
    // It has to come before PNG_IMAGE_SIZE, which works out the buffer size from it.
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint8_t* p = &bytes[i * bytesPerPixel];
        // The bytes FF 80 00 become 0xFF8000; the top byte stays 0.
        image.pixels[i] = (Colour{p[0]} << 16) | (Colour{p[1]} << 8) | Colour{p[2]};
    }
    return image;
}

bool writePng(const std::string& path, const Image& image) {
    if (image.empty()) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * bytesPerPixel);
    for (const Colour c : image.pixels) {
        // The cast keeps the low eight bits, which drops whatever lies above: 0xFF112233 shifted
        // by 16 is 0xFF11 and is written as 0x11.
        bytes.push_back(static_cast<std::uint8_t>(c >> 16));
        bytes.push_back(static_cast<std::uint8_t>(c >> 8));
        bytes.push_back(static_cast<std::uint8_t>(c));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

}  // namespace noosle::testing
