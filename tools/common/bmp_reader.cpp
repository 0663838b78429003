/*
 * Loads the whole file into memory, checks the header fields and the size, then turns the stored
 * rows into an Image. Whatever fails these checks gives an empty result, so a caller can't tell a
 * missing file from one of another format.
 */
#include "common/bmp_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace noosle::tools {
namespace {

constexpr std::size_t headerSize = 54;

// Little-endian, put together byte by byte so that neither alignment nor the host's byte order
// matters. The caller makes sure that at + 3 is inside the buffer.
std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

}  // namespace

std::optional<Image> readBitmap24(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The size test comes first because the others index into the header.
    if (b.size() < headerSize || b[0] != 'B' || b[1] != 'M' || b[28] != 24 || read32(b, 30) != 0) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(read32(b, 18));
    const auto height = static_cast<int>(read32(b, 22));
    const std::size_t offset = read32(b, 10);
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored as 16.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~static_cast<std::size_t>(3);
    if (width <= 0 || height <= 0 || offset + rowBytes * height > b.size()) {
        return std::nullopt;
    }
    Image image = createImage(width, height);
    for (int y = 0; y < height; ++y) {
        // The file stores the bottom row first, so y = 0 reads the last stored row; a negative
        // height, which means top-down, was refused above.
        const unsigned char* row = &b[offset + static_cast<std::size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            // Pixels are stored blue, green, red.
            image.at(x, y) = (static_cast<Colour>(row[x * 3 + 2]) << 16) |
                             (static_cast<Colour>(row[x * 3 + 1]) << 8) | row[x * 3];
        }
    }
    return image;
}

}  // namespace noosle::tools
