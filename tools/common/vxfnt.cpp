/*
 * Measures text and converts fonts between memory and file bytes. encodeFont and loadFont must
 * keep the same order of header, widths and pixels, because the file has no offsets or markers: a
 * glyph's place follows from the widths before it.
 */
#include "common/vxfnt.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace noosle::tools {

int BitmapFont::maxWidth() const {
    int widest = 0;
    for (const Glyph& g : glyphs) {
        widest = std::max(widest, g.width);
    }
    return widest;
}

int BitmapFont::textWidth(const std::string& cp1252) const {
    int width = 0;
    for (char ch : cp1252) {
        const auto code = static_cast<unsigned char>(ch);
        // Tested here because glyph() would answer a lower code with the first glyph, whose width
        // would then be added.
        if (code >= firstCode) {
            width += glyph(code).width;
        }
    }
    return width;
}

// Widths and height are written as single bytes, so they must not exceed 255. Ink is 1 in memory
// and 255 in the file.
std::vector<std::uint8_t> encodeFont(const BitmapFont& font) {
    std::vector<std::uint8_t> bytes;
    bytes.push_back(static_cast<std::uint8_t>(font.maxWidth()));
    bytes.push_back(static_cast<std::uint8_t>(font.height));
    for (const Glyph& g : font.glyphs) {
        bytes.push_back(static_cast<std::uint8_t>(g.width));
        for (std::uint8_t pixel : g.ink) {
            bytes.push_back(pixel != 0 ? inkByte : 0);
        }
    }
    return bytes;
}

bool saveFont(const std::string& path, const BitmapFont& font) {
    const std::vector<std::uint8_t> bytes = encodeFont(font);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<BitmapFont> loadFont(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 2) {
        return std::nullopt;
    }
    BitmapFont font;
    // The first byte, the greatest width, is not needed, as maxWidth() finds it from the glyphs.
    font.height = bytes[1];
    std::size_t pos = 2;
    for (Glyph& g : font.glyphs) {
        if (pos >= bytes.size()) {
            return std::nullopt;
        }
        g.width = bytes[pos++];
        // A glyph 6 wide in a font 10 high takes 60 bytes after its width byte; one of width 0
        // takes none.
        const std::size_t count = static_cast<std::size_t>(g.width) * font.height;
        if (pos + count > bytes.size()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < count; ++i) {
            // Only the exact ink value counts as ink, and other values become background.
            g.ink.push_back(bytes[pos + i] == inkByte ? 1 : 0);
        }
        pos += count;
    }
    return font;
}

}  // namespace noosle::tools
