#include "fonts/diaeresis.h"

#include <algorithm>
#include <stdexcept>

namespace noosle::tools {
namespace {

constexpr char32_t diaeresisLetters[] = {U'Ä', U'Ë', U'Ï', U'Ö', U'Ü', U'ä', U'ë', U'ï', U'ö', U'ü', U'ÿ', U'Ÿ'};

struct Columns {
    int first = -1;
    int last = -1;
    bool empty() const { return first < 0; }
};

bool rowHasInk(const Glyph& g, int row) {
    for (int col = 0; col < g.width; ++col) {
        if (g.inkAt(col, row)) {
            return true;
        }
    }
    return false;
}

Columns inkColumns(const Glyph& g, int fromRow, int toRow) {
    Columns c;
    for (int row = fromRow; row <= toRow; ++row) {
        for (int col = 0; col < g.width; ++col) {
            if (g.inkAt(col, row)) {
                c.first = c.empty() ? col : std::min(c.first, col);
                c.last = std::max(c.last, col);
            }
        }
    }
    return c;
}

void fillSquare(Glyph& g, int left, int top, int size) {
    for (int row = top; row < top + size; ++row) {
        for (int col = left; col < left + size; ++col) {
            g.ink[static_cast<std::size_t>(row) * g.width + col] = 1;
        }
    }
}

// The leftmost column of the left dot, for dots whose outer edges lie span columns apart around the
// body's middle; -1 when they do not fit the glyph.
int leftDotColumn(int middleTwice, int span, int dotSize, int width) {
    span = std::max(span, 2 * dotSize + 1);  // at least one blank column between the dots
    if ((middleTwice - span + 1) % 2 != 0) {
        ++span;  // a middle between two columns needs an even span, one on a column an odd one
    }
    const int left = (middleTwice - span + 1) / 2;
    return left >= 0 && left + span <= width ? left : -1;
}

}  // namespace

bool hasDiaeresis(char32_t ch) {
    return std::find(std::begin(diaeresisLetters), std::end(diaeresisLetters), ch) != std::end(diaeresisLetters);
}

void evenDiaeresis(Glyph& g, int cellHeight, int dotSize) {
    int dotsTop = 0;
    while (dotsTop < cellHeight && !rowHasInk(g, dotsTop)) {
        ++dotsTop;
    }
    int gapRow = dotsTop;
    while (gapRow < cellHeight && rowHasInk(g, gapRow)) {
        ++gapRow;
    }
    const Columns dots = inkColumns(g, dotsTop, gapRow - 1);
    const Columns body = inkColumns(g, gapRow, cellHeight - 1);
    if (dots.empty() || body.empty()) {
        throw std::runtime_error("a diaeresis letter without dots clear of its body");
    }
    const int middleTwice = body.first + body.last;
    const int span = dots.last - dots.first + 1;
    // A narrow letter (ï) gets smaller dots rather than dots that run together or off the glyph.
    int size = dotSize;
    int left = leftDotColumn(middleTwice, span, size, g.width);
    while (left < 0 && size > 1) {
        --size;
        left = leftDotColumn(middleTwice, span, size, g.width);
    }
    if (left < 0) {
        throw std::runtime_error("a diaeresis letter too narrow for two dots");
    }
    const int right = middleTwice - left - size + 1;
    const int top = std::max(0, gapRow - size);
    for (int row = dotsTop; row < gapRow; ++row) {
        std::fill_n(g.ink.begin() + static_cast<std::ptrdiff_t>(row) * g.width, g.width, 0);
    }
    fillSquare(g, left, top, size);
    fillSquare(g, right, top, size);
}

}  // namespace noosle::tools
