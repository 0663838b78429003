/*
 * Decodes a BMP held in memory into an image of fixed size. The header is first read into a Layout
 * and checked against the size of the data; the pixel loop runs only once that has passed, and
 * does no bounds checks of its own on the rows. Each pixel is then looked up by its depth, either
 * directly as blue, green, red or as an index into the palette. A larger picture is cut at the
 * right and bottom, and a smaller one leaves the rest of the image as it was.
 */
#include "platform/web_bmp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace noosle {

namespace {

constexpr std::size_t fileHeaderBytes = 14;
constexpr std::size_t smallestInfoHeader = 40;
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitFields = 3;

std::uint32_t read32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

int read16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8); }

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // rows in the file; negative in the header for top-down
    bool topDown = false;
    int bits = 0;
    std::size_t pixelsAt = 0;
    std::size_t paletteAt = 0;
    std::size_t paletteEntries = 0;
    std::int64_t rowBytes = 0;
};

bool readLayout(const unsigned char* data, std::size_t size, Layout& layout) {
    if (size < fileHeaderBytes + smallestInfoHeader || data[0] != 'B' || data[1] != 'M') {
        return false;
    }
    const std::uint32_t infoBytes = read32(data + fileHeaderBytes);
    const std::uint32_t compression = read32(data + 30);
    layout.width = static_cast<std::int32_t>(read32(data + 18));
    // Widened to 64 bits before the sign is dropped, because the lowest 32-bit value has no
    // positive counterpart in 32 bits.
    const auto height = static_cast<std::int64_t>(static_cast<std::int32_t>(read32(data + 22)));
    layout.topDown = height < 0;
    layout.height = std::llabs(height);
    layout.bits = read16(data + 28);
    layout.pixelsAt = read32(data + 10);
    const bool paletted = layout.bits == 1 || layout.bits == 4 || layout.bits == 8;
    const bool direct = layout.bits == 24 || layout.bits == 32;
    if (infoBytes < smallestInfoHeader || (!paletted && !direct) ||
        !(compression == uncompressed || (compression == bitFields && layout.bits == 32)) || layout.width <= 0 ||
        layout.width > maxImageWidth || layout.height == 0 || layout.height > maxImageHeight) {
        return false;
    }
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 =
    // 12 bytes, of which 9 hold colour.
    layout.rowBytes = (layout.width * layout.bits + 31) / 32 * 4;
    // The offset is checked first, since the unsigned subtraction would wrap if the pixels began
    // past the end.
    if (layout.pixelsAt > size || layout.rowBytes * layout.height > static_cast<std::int64_t>(size - layout.pixelsAt)) {
        return false;
    }
    if (paletted) {
        const std::uint32_t used = read32(data + 46);
        const std::size_t most = std::size_t{1} << layout.bits;
        // Zero stands for a full palette, 16 entries at 4 bits, and a larger count than the depth
        // can index is cut to that.
        layout.paletteEntries = used == 0 || used > most ? most : used;
        layout.paletteAt = fileHeaderBytes + infoBytes;
        // The palette must end before the pixels begin, and as they begin within the data, every
        // entry can be read.
        if (layout.paletteAt + layout.paletteEntries * 4 > layout.pixelsAt) {
            return false;
        }
    }
    return true;
}

Colour paletteColour(const unsigned char* data, const Layout& layout, std::size_t index) {
    if (index >= layout.paletteEntries) {
        return 0;  // an index past the palette reads as black, as SDL does
    }
    const unsigned char* entry = data + layout.paletteAt + index * 4;
    return (static_cast<Colour>(entry[2]) << 16) | (static_cast<Colour>(entry[1]) << 8) | entry[0];
}

Colour pixelOf(const unsigned char* data, const Layout& layout, const unsigned char* row, int x) {
    switch (layout.bits) {
    case 24:
    case 32: {
        const unsigned char* p = row + static_cast<std::size_t>(x) * (layout.bits / 8);
        return (static_cast<Colour>(p[2]) << 16) | (static_cast<Colour>(p[1]) << 8) | p[0];
    }
    default: {
        const int perByte = 8 / layout.bits;
        // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0; at 1 bit, x = 10 is in byte 1, shifted by 5.
        const int shift = 8 - layout.bits * (x % perByte + 1);
        const int index = (row[x / perByte] >> shift) & ((1 << layout.bits) - 1);
        return paletteColour(data, layout, static_cast<std::size_t>(index));
    }
    }
}

}  // namespace

BitmapLoad decodeBmp(const unsigned char* data, std::size_t size, Image& image) {
    Layout layout;
    if (data == nullptr || !readLayout(data, size, layout)) {
        return BitmapLoad::NotDecoded;
    }
    const int width = static_cast<int>(std::min<std::int64_t>(layout.width, image.width));
    const int height = static_cast<int>(std::min<std::int64_t>(layout.height, image.height));
    for (int y = 0; y < height; ++y) {
        // Bottom-up rows count back from the file's full height, not the clipped one: with 10 rows
        // and room for 4, y = 0 reads row 9, so the top of the picture is kept.
        const std::int64_t fileRow = layout.topDown ? y : layout.height - 1 - y;
        const unsigned char* row = data + layout.pixelsAt + fileRow * layout.rowBytes;
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = pixelOf(data, layout, row, x);
        }
    }
    return BitmapLoad::Loaded;
}

}  // namespace noosle
