#include "draw/font.h"

#include <algorithm>

#include "base/resources.h"
#include "draw/text.h"
#include "platform/regular_file.h"

namespace noosle {

std::vector<FontEntry> fontTable(1);
GlyphBitmap comicGlyphs;
GlyphBitmap comicBoldGlyphs;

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

void decodeFont(std::string_view bytes, FontEntry& entry, GlyphBitmap& bitmap) {
    ByteStream in(bytes);
    const int headerWidth = in.next();
    const int height = in.next();
    entry.height = height;
    bitmap.resize(std::max(headerWidth, widestGlyph(bytes, height)), height);
    for (int c = 0; c < glyphCount; ++c) {
        const int width = in.next();
        entry.widths[c] = width;
        for (int row = 1; row <= height; ++row) {
            for (int column = 1; column <= width; ++column) {
                bitmap.at(c + firstGlyphCode, column, row) = in.next() == inkByte ? 1 : 0;
            }
        }
    }
}

void loadFont(const std::string& name, GlyphBitmap& bitmap) {
    const std::string bytes = readFontFile(programDir + "/data/font/" + fontFileName(name));
    fontTable.push_back(FontEntry{name, {}, 0});
    decodeFont(bytes, fontTable.back(), bitmap);
}

void resetFonts() {
    fontTable.assign(1, FontEntry{});
    comicGlyphs = {};
    comicBoldGlyphs = {};
    currentFont = 0;
}

}  // namespace noosle
