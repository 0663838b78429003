// The game's bitmap font file: a header of maxWidth and height, then codes 32..255,
// each a width byte and height × width pixel bytes (255 = ink).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace noosle::tools {

constexpr int firstCode = 32;
constexpr int codeCount = 224;
constexpr std::uint8_t inkByte = 255;

struct Glyph {
    int width = 0;
    std::vector<std::uint8_t> ink;  // height × width, row by row, 1 = ink

    bool inkAt(int column, int row) const { return ink[static_cast<std::size_t>(row) * width + column] != 0; }
};

struct BitmapFont {
    int height = 0;
    std::array<Glyph, codeCount> glyphs;

    const Glyph& glyph(unsigned char code) const { return glyphs[code < firstCode ? 0 : code - firstCode]; }
    int maxWidth() const;
    // Sum of the glyph widths of code page text; bytes below 32 count 0.
    int textWidth(const std::string& cp1252) const;
};

std::vector<std::uint8_t> encodeFont(const BitmapFont& font);
bool saveFont(const std::string& path, const BitmapFont& font);
// Nothing if the file is missing or shorter than its glyphs need.
std::optional<BitmapFont> loadFont(const std::string& path);

}  // namespace noosle::tools
