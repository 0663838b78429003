/*
 * Holds the font table and two glyph bitmaps; entry 0 of the table is blank, so loaded fonts start
 * at index 1.
 */
#include "ui/font.h"
namespace noosle {
std::vector<FontEntry> fontTable(1);
GlyphBitmap comicGlyphs;
GlyphBitmap comicBoldGlyphs;
// One cell more than w and h each way: a 0 by 0 bitmap still holds one zeroed cell per glyph.
void GlyphBitmap::resize(int w, int h) { maxWidth = w; height = h; ink.assign(static_cast<std::size_t>(glyphCount) * (w + 1) * (h + 1), 0); }
void loadFont(const std::string& name, GlyphBitmap& bitmap) { fontTable.push_back(FontEntry{name, {}, 0}); bitmap.resize(0, 0); }
void resetFonts() { fontTable.assign(1, FontEntry{}); comicGlyphs = {}; comicBoldGlyphs = {}; }
}
