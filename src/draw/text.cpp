#include "draw/text.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "draw/font.h"
#include "platform/page_steps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace noosle {

namespace {

constexpr unsigned char carriageReturn = 13;
constexpr std::string_view ellipsis = "...";

int widthOf(const Font& entry, unsigned char code) {
    return code >= firstGlyphCode ? entry.widths[code - firstGlyphCode] : 0;
}

// The inked columns first .. last of a glyph row, drawn from page column px on. Sixteen columns are tested at
// once and only the inked ones visited: a test and a branch per pixel cost more than the ink itself.
void inkRow(Colour* line, int px, const std::uint8_t* ink, const std::uint8_t* inkEnd, int first, int last,
            Colour colour) {
    int column = first;
#if defined(__SSE2__)
    constexpr int group = 16;
    for (; column <= last && inkEnd - (ink + column) >= group; column += group) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ink + column));
        const int blank = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
        unsigned inked = ~static_cast<unsigned>(blank) & 0xFFFFu;
        if (last - column + 1 < group) {
            inked &= (1u << (last - column + 1)) - 1;
        }
        for (; inked != 0; inked &= inked - 1) {
            line[px + column + __builtin_ctz(inked)] = colour;
        }
    }
#endif
    for (; column <= last; ++column) {
        if (ink[column] != 0) {
            line[px + column] = colour;
        }
    }
}

// Straight into the work page: the glyph is clipped to the page's clip and to its bitmap once, then drawn a
// row at a time without a test per pixel.
void drawGlyph(const GlyphBitmap& glyphs, int code, int width, int height, int px, int py, Colour colour,
               Colour background) {
    Image& page = workPage();
    if (glyphs.ink.empty() || code < firstGlyphCode || code >= firstGlyphCode + glyphCount) {
        return;
    }
    const Clip& clip = workClip();
    const int firstColumn = static_cast<int>(std::max<long long>(1LL, static_cast<long long>(clip.x1) - px));
    const int lastColumn =
        static_cast<int>(std::min<long long>({width, glyphs.maxWidth, clip.x2 - 1LL - px}));
    const int firstRow = static_cast<int>(std::max<long long>(1LL, static_cast<long long>(clip.y1) - py));
    const int lastRow = static_cast<int>(std::min<long long>({height, glyphs.height, clip.y2 - 1LL - py}));
    const bool paintsBackground = background != keyColour;
    const std::uint8_t* inkEnd = glyphs.ink.data() + glyphs.ink.size();
    for (int row = firstRow; row <= lastRow; ++row) {
        Colour* line = &page.pixels[static_cast<std::size_t>(py + row) * page.width];
        const std::uint8_t* ink = glyphs.row(code, row);
        if (paintsBackground) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                line[px + column] = ink[column] != 0 ? colour : background;
            }
        } else {
            inkRow(line, px, ink, inkEnd, firstColumn, lastColumn, colour);
        }
    }
}

long long wideWidth(const Font& entry, std::string_view text) {
    long long sum = 0;
    for (const char ch : text) {
        sum += widthOf(entry, static_cast<unsigned char>(ch));
    }
    return sum;
}

// A text as a step of the frame: everything its drawing reads. The font is the same object from start-up to
// shutdown, so the step names it by its address.
struct Text {
    int x, y;
    std::string text;
    const Font* font;
    Colour colour, background;
    bool operator==(const Text&) const = default;
};

// A glyph paints columns px + 1 .. px + width and rows py + 1 .. py + height at most.
bool glyphMeets(const Clip& clip, long long px, long long py, int width, int height) {
    return px + width >= clip.x1 && px + 1 < clip.x2 && py + height >= clip.y1 && py + 1 < clip.y2;
}

// A frame painted where it changed paints a text once for every rectangle that meets it: the glyphs outside
// the rectangle are passed over without setting each up.
void paintText(const Text& t) {
    const Font& entry = *t.font;
    const Clip& clip = workClip();
    const int x = t.x;
    const Colour colour = t.colour;
    const Colour background = t.background;
    int px = x;
    int py = t.y;
    for (const char ch : t.text) {
        const auto code = static_cast<unsigned char>(ch);
        if (code >= firstGlyphCode) {
            const int width = widthOf(entry, code);
            if (glyphMeets(clip, px, py, width, entry.height)) {
                drawGlyph(entry.glyphs, code, width, entry.height, px, py, colour, background);
            }
            px += width;
        } else if (code == carriageReturn) {
            px = x;
            py += entry.height;
        }
    }
}

}  // namespace

// Each glyph paints within its width right of its column and its line's height below its row.
void drawText(const Font& font, int x, int y, std::string_view text, Colour colour, Colour background) {
    if (font.glyphs.ink.empty()) {
        return;
    }
    const long long lines = 1 + std::count(text.begin(), text.end(), static_cast<char>(carriageReturn));
    const Clip box = onPage(x, y, x + wideWidth(font, text) + 1, y + lines * font.height + 1);
    pageStep(box, Text{x, y, std::string(text), &font, colour, background}, paintText);
}

int textWidth(const Font& font, std::string_view text) {
    // A line of millions of characters must not wrap round to a small width.
    return static_cast<int>(std::min<long long>(wideWidth(font, text), INT_MAX));
}

int roundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) {
        result = down + 1.0;
    }
    return static_cast<int>(result);
}

int halfToEven(int numerator, int denominator) {
    long long n = numerator;
    long long d = denominator;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    long long quotient = n / d;
    long long remainder = n % d;
    if (remainder < 0) {
        --quotient;  // floor division
        remainder += d;
    }
    if (2 * remainder > d || (2 * remainder == d && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<int>(quotient);
}

void drawTextCentered(const Font& font, int x1, int x2, int y1, int y2, std::string_view text, Colour colour,
                      Colour background) {
    const int dx = halfToEven(x2 - x1 - textWidth(font, text), 2);
    const int dy = halfToEven(y2 - y1 - font.height, 2);
    drawText(font, x1 + dx, y1 + dy, text, colour, background);
}

std::string fitText(const Font& font, std::string_view text, int limit) {
    std::string s(text);
    long long width = wideWidth(font, s);
    if (width > limit) {
        const long long room = static_cast<long long>(limit) - textWidth(font, ellipsis);
        // The width is kept up to date per removed character, so a long text costs one pass.
        while (!s.empty()) {
            width -= widthOf(font, static_cast<unsigned char>(s.back()));
            s.pop_back();
            if (width <= room) {
                break;
            }
        }
        s += ellipsis;
    }
    return s;
}

}  // namespace noosle
