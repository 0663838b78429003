#include "fonts/glyph_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "common/cp1252.h"
#include "fonts/diaeresis.h"

namespace noosle::tools {
namespace {

constexpr char32_t noBreakSpace = 0x00A0;
constexpr char32_t softHyphen = 0x00AD;

struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
struct LibraryDeleter {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;

struct CellMetrics {
    int ascender = 0;
    int height = 0;
};

int roundedPixels(FT_Pos value26dot6) { return static_cast<int>((value26dot6 + 32) >> 6); }

// A character the face lacks borrows the look of its nearest relative, so that a
// no-break space stays a space and a soft hyphen a hyphen; anything else gets a box.
char32_t standIn(FT_Face face, char32_t ch) {
    if (FT_Get_Char_Index(face, ch) != 0) {
        return ch;
    }
    if (ch == noBreakSpace) {
        return U' ';
    }
    if (ch == softHyphen) {
        return U'-';
    }
    return 0;
}

// A hollow box from the baseline up to the cap height: plainly "no such letter here".
Glyph fallbackBox(const CellMetrics& cell, FT_Face face) {
    const int capTop = cell.ascender - roundedPixels(face->size->metrics.ascender * 7 / 10);
    constexpr int boxWidth = 6;
    Glyph g;
    g.width = boxWidth + 2;
    g.ink.assign(static_cast<std::size_t>(cell.height) * g.width, 0);
    const int top = std::max(0, capTop);
    const int bottom = cell.ascender - 1;
    for (int row = top; row <= bottom; ++row) {
        for (int col = 1; col <= boxWidth; ++col) {
            const bool edge = row == top || row == bottom || col == 1 || col == boxWidth;
            if (edge) {
                g.ink[static_cast<std::size_t>(row) * g.width + col] = 1;
            }
        }
    }
    return g;
}

Glyph renderGlyph(FT_Face face, char32_t ch, const CellMetrics& cell) {
    if (FT_Load_Char(face, ch, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        throw std::runtime_error("FreeType cannot render a glyph");
    }
    const FT_GlyphSlot slot = face->glyph;
    Glyph g;
    g.width = roundedPixels(slot->advance.x);
    g.ink.assign(static_cast<std::size_t>(cell.height) * g.width, 0);
    const FT_Bitmap& bm = slot->bitmap;
    for (unsigned by = 0; by < bm.rows; ++by) {
        const int row = cell.ascender - slot->bitmap_top + static_cast<int>(by);
        for (unsigned bx = 0; bx < bm.width; ++bx) {
            const int col = slot->bitmap_left + static_cast<int>(bx);
            const unsigned char byte = bm.buffer[static_cast<int>(by) * bm.pitch + static_cast<int>(bx / 8)];
            const bool ink = (byte & (0x80 >> (bx % 8))) != 0;
            if (ink && row >= 0 && row < cell.height && col >= 0 && col < g.width) {
                g.ink[static_cast<std::size_t>(row) * g.width + col] = 1;
            }
        }
    }
    return g;
}

// Hinting can leave a full stop or an underscore as wide as its ink, so "..." or "___" would read as one
// line: such glyphs get one blank column at their right.
void keepDotsApart(Glyph& g, char32_t source, const CellMetrics& cell) {
    if (source != U'.' && source != U',' && source != U':' && source != U';' && source != U'_') {
        return;
    }
    bool touchesRight = false;
    for (int row = 0; row < cell.height && g.width > 0; ++row) {
        touchesRight = touchesRight || g.ink[static_cast<std::size_t>(row) * g.width + g.width - 1] != 0;
    }
    if (!touchesRight) {
        return;
    }
    const int widened = g.width + 1;
    std::vector<unsigned char> ink(static_cast<std::size_t>(cell.height) * widened, 0);
    for (int row = 0; row < cell.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            ink[static_cast<std::size_t>(row) * widened + col] = g.ink[static_cast<std::size_t>(row) * g.width + col];
        }
    }
    g.width = widened;
    g.ink = std::move(ink);
}

// The hidden letters of the word are underscores side by side: with one blank column between them they still
// read as one line. The stroke keeps a blank column at its left and two at its right, inside the same advance,
// so every word still measures as before and the letters can be counted.
void spaceUnderscore(Glyph& g, char32_t source, const CellMetrics& cell) {
    constexpr int blankLeft = 1;
    constexpr int blankRight = 2;
    if (source != U'_' || g.width <= blankLeft + blankRight + 1) {
        return;
    }
    for (int row = 0; row < cell.height; ++row) {
        for (int col = 0; col < g.width; ++col) {
            if (col < blankLeft || col >= g.width - blankRight) {
                g.ink[static_cast<std::size_t>(row) * g.width + col] = 0;
            }
        }
    }
}

}  // namespace

BitmapFont rasterizeFont(const FontRecipe& recipe) {
    FT_Library rawLib = nullptr;
    if (FT_Init_FreeType(&rawLib) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    const LibraryPtr lib(rawLib);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(lib.get(), recipe.sourcePath.c_str(), 0, &rawFace) != 0) {
        throw std::runtime_error("cannot open font " + recipe.sourcePath);
    }
    const FacePtr face(rawFace);
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(recipe.pixelSize));

    const FT_Size_Metrics& m = face->size->metrics;
    CellMetrics cell;
    cell.ascender = roundedPixels(m.ascender);
    cell.height = cell.ascender + roundedPixels(-m.descender);
    if (cell.height != recipe.expectedHeight) {
        throw std::runtime_error(recipe.sourcePath + ": cell height " + std::to_string(cell.height) +
                                 " instead of " + std::to_string(recipe.expectedHeight));
    }

    BitmapFont font;
    font.height = cell.height;
    for (int code = firstCode; code < firstCode + codeCount; ++code) {
        const auto unicode = cp1252ToUnicode(static_cast<unsigned char>(code));
        const char32_t source = unicode ? standIn(face.get(), *unicode) : 0;
        Glyph& g = font.glyphs[code - firstCode];
        g = source != 0 ? renderGlyph(face.get(), source, cell) : fallbackBox(cell, face.get());
        keepDotsApart(g, source, cell);
        spaceUnderscore(g, source, cell);
        if (hasDiaeresis(source)) {
            evenDiaeresis(g, cell.height, recipe.dotSize);
        }
    }
    return font;
}

}  // namespace noosle::tools
