#include "draw/font.h"

#include <algorithm>

#include "base/names.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr int largestByte = 255;
// Header, 224 width bytes and every glyph at the largest width and height: nothing beyond is ever read.
constexpr std::size_t largestFontFile =
    fontHeaderSize + glyphCount + static_cast<std::size_t>(largestByte) * largestByte * glyphCount;

// Reads bytes in file order; past the end every byte is 0.
class ByteStream {
public:
    explicit ByteStream(std::string_view bytes) : data(bytes) {}
    int next() { return position < data.size() ? static_cast<unsigned char>(data[position++]) : (++position, 0); }
    void seek(std::size_t offset) { position = offset; }
    std::size_t tell() const { return position; }

private:
    std::string_view data;
    std::size_t position = 0;
};

// The widest glyph the file really holds: a glyph wider than the header says grows the bitmap, so it is
// drawn as the file describes and nothing is written outside the bitmap.
int widestGlyph(std::string_view bytes, int height) {
    ByteStream in(bytes);
    in.seek(fontHeaderSize);
    int widest = 0;
    for (int c = 0; c < glyphCount && in.tell() < bytes.size(); ++c) {
        const int width = in.next();
        widest = std::max(widest, width);
        in.seek(in.tell() + static_cast<std::size_t>(width) * height);
    }
    return widest;
}

// A file larger than the largest font is no font; one of a few kilobytes costs no more than its size.
std::string readFontFile(const std::string& path) {
    std::string bytes;
    readRegularFile(path, largestFontFile, bytes);
    return bytes;
}

}  // namespace

void GlyphBitmap::resize(int w, int h) {
    maxWidth = w;
    height = h;
    ink.assign(static_cast<std::size_t>(glyphCount) * (w + 1) * (h + 1), 0);
}

std::string fontFileName(std::string_view name) {
    return lowerAscii(trimBlanks(name)) + ".vxfnt";
}

void decodeFont(std::string_view bytes, Font& font) {
    ByteStream in(bytes);
    const int headerWidth = in.next();
    const int height = in.next();
    font.height = height;
    font.glyphs.resize(std::max(headerWidth, widestGlyph(bytes, height)), height);
    for (int c = 0; c < glyphCount; ++c) {
        const int width = in.next();
        font.widths[c] = width;
        for (int row = 1; row <= height; ++row) {
            for (int column = 1; column <= width; ++column) {
                font.glyphs.at(c + firstGlyphCode, column, row) = in.next() == inkByte ? 1 : 0;
            }
        }
    }
}

Font loadFont(const std::string& folder, const std::string& name) {
    Font font{name, {}, 0, {}};
    decodeFont(readFontFile(folder + "/" + fontFileName(name)), font);
    return font;
}

void loadFonts(Fonts& fonts, const std::string& programFolder) {
    const std::string folder = programFolder + "/data/font";
    fonts.regular = loadFont(folder, "Comic");
    fonts.bold = loadFont(folder, "Comic_Bold");
}

}  // namespace noosle
