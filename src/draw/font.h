// The game's bitmap fonts (.vxfnt): a width and a pixel grid for each code 32..255 of code page 1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace noosle {

constexpr int firstGlyphCode = 32;
constexpr int glyphCount = 224;  // codes 32..255
constexpr std::uint8_t inkByte = 255;
constexpr int fontHeaderSize = 2;

struct FontEntry {
    std::string name;
    std::array<int, glyphCount> widths{};
    int height = 0;
};

// Ink of glyph pixels, [code 32..255][row 0..height][column 0..maxWidth]; column 0 and row 0 stay empty.
// A glyph's row lies in one piece, so text is drawn a row at a time.
struct GlyphBitmap {
    int maxWidth = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;

    void resize(int newMaxWidth, int newHeight);
    std::uint8_t at(int code, int column, int row) const {
        return ink[index(code, column, row)];
    }
    std::uint8_t& at(int code, int column, int row) { return ink[index(code, column, row)]; }
    // Columns 0..maxWidth of one row of a glyph; the caller keeps code, row and columns in range.
    const std::uint8_t* row(int code, int rowIndex) const { return &ink[index(code, 0, rowIndex)]; }
    // False outside the bitmap, so a reader can never go past its end.
    bool inkAt(int code, int column, int row) const {
        return code >= firstGlyphCode && code < firstGlyphCode + glyphCount && column >= 0 &&
               column <= maxWidth && row >= 0 && row <= height && !ink.empty() && at(code, column, row) != 0;
    }

private:
    std::size_t index(int code, int column, int row) const {
        return (static_cast<std::size_t>(code - firstGlyphCode) * (height + 1) + row) * (maxWidth + 1) + column;
    }
};

extern std::vector<FontEntry> fontTable;  // entry 0 stays empty
extern GlyphBitmap comicGlyphs;
extern GlyphBitmap comicBoldGlyphs;

void loadFont(const std::string& name, GlyphBitmap& bitmap);
// The font file's bytes into an entry's widths and height and the bitmap; bytes past the end read as 0.
void decodeFont(std::string_view bytes, FontEntry& entry, GlyphBitmap& bitmap);
// The file name of a font: trimmed, lower-cased, ".vxfnt".
std::string fontFileName(std::string_view name);
void resetFonts();

}  // namespace noosle
