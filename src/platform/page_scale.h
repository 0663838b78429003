// The page scaled into its place in the window, sharp at every size: each page pixel becomes a block of
// window pixels, and only a window pixel that a block's edge cuts through mixes the two page pixels in the
// shares of it they cover. At a whole multiple no edge cuts a window pixel and the page is copied exactly;
// between whole multiples every stroke keeps the same width, where plain nearest-neighbour makes one stroke
// of a letter one window pixel wide and the next two. Pure code without SDL.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/page_view.h"
#include "platform/raster.h"

namespace noosle {

// The weight of a whole page pixel in a window pixel; a mix of two is at most this much in eight bits' steps.
constexpr int scaleWeightOne = 256;

// What one window column (or row) shows: page pixel first, mixed with first + 1 by weight of scaleWeightOne.
// A window pixel inside a block has weight 0 and never reads first + 1.
struct ScaleTap {
    int first = 0;
    int weight = 0;
};

// The taps of span window pixels that show n page pixels, from left to right (or top to bottom).
std::vector<ScaleTap> scaleTaps(int n, int span);

// Scales rectangles of the page into window pixels for one viewport; the taps are made once per viewport.
class PageScaler {
public:
    // The page's place in the window (pageViewport); taps are made anew only when it changed.
    void setViewport(const PageRect& view);
    const PageRect& viewport() const { return view; }

    // Writes the window pixels of windowRect, which lies inside the viewport, as 0x00RRGGBB: its first row at
    // out, each next row stride colours further.
    void scale(const Image& page, const PageRect& windowRect, Colour* out, std::size_t stride);

private:
    // A page row scaled across the columns of the rectangle being scaled: in a window row already written, or
    // in a buffer of its own where only mixed window rows use it. A window row that mixes two page rows, and
    // the window rows below that show the same page row, take it from here.
    struct ScaledRow {
        int row = -1;
        const Colour* pixels = nullptr;
        std::vector<Colour> buffer;
    };
    ScaledRow* knownRow(int row);
    ScaledRow& rowToReplace();
    const Colour* scaledRow(const Image& page, int row, const PageRect& windowRect);
    void scaleAcross(const Image& page, int row, const PageRect& windowRect, Colour* out) const;

    PageRect view;
    std::vector<ScaleTap> columns;
    std::vector<ScaleTap> rows;
    ScaledRow upper;
    ScaledRow lower;
    bool columnsAsThePage = false;  // the page's own width: a row is copied as it is
};

}  // namespace noosle
