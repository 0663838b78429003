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

// A font as loaded: its name, each code's width, the line height and the glyphs. A font that could not be
// read has no glyphs and every width 0, so it draws and measures nothing.
struct Font {
    std::string name;
    std::array<int, glyphCount> widths{};
    int height = 0;
    GlyphBitmap glyphs;
};

// The game's two fonts: the regular one of captions and lines, the bold one of titles and the word.
struct Fonts {
    Font regular;
    Font bold;
};

// The font file of that name in the folder; a file that cannot be read gives a font without glyphs.
Font loadFont(const std::string& folder, const std::string& name);
// Comic and Comic_Bold from the game's data folder (programDir + "/data/font").
void loadFonts(Fonts& fonts, const std::string& programFolder);
// The font file's bytes into the font's widths, height and glyphs; bytes past the end read as 0.
void decodeFont(std::string_view bytes, Font& font);
// The file name of a font: trimmed, lower-cased, ".vxfnt".
std::string fontFileName(std::string_view name);

}  // namespace noosle
