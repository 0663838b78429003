#include "platform/page_view.h"

#include <algorithm>
#include <cstring>

namespace noosle {

namespace {

// Small enough that a swinging edge costs a narrow strip, large enough that comparing stays cheap.
constexpr int tileSize = 16;

// The first viewport pixel, counted from the viewport's edge, whose centre lies on page pixel p of n or beyond,
// over span pixels.
int firstPixelOf(int p, int n, int span) {
    if (p <= 0) {
        return 0;
    }
    return static_cast<int>((2LL * p * span + n - 1) / (2LL * n));
}

// The page pixel under a viewport pixel's centre: the one that covers at least half of it.
int pageIndexAt(int offset, int n, int span) {
    if (offset < 0 || offset >= span) {
        return -1;
    }
    return static_cast<int>((2LL * offset + 1) * n / (2LL * span));
}

// Between whole multiples a window pixel on a block's edge mixes in the page pixel beyond it (page_scale.h),
// so a page pixel shows also in the window pixels of its neighbours' blocks.
int mixReach(int n, int span) { return span % n == 0 ? 0 : 1; }

// Marks the tiles of one band of rows that hold a change. Most rows at rest are unchanged: a row is compared
// whole first, and only a changed row is compared tile by tile.
void markChangedTiles(const Image& page, const std::vector<Colour>& shown, int y, int h, std::vector<bool>& changed) {
    const std::size_t rowBytes = static_cast<std::size_t>(page.width) * sizeof(Colour);
    for (int row = y; row < y + h; ++row) {
        const std::size_t start = static_cast<std::size_t>(row) * page.width;
        if (std::memcmp(&page.pixels[start], &shown[start], rowBytes) == 0) {
            continue;
        }
        for (int x = 0, tile = 0; x < page.width; x += tileSize, ++tile) {
            const std::size_t at = start + x;
            const std::size_t bytes = static_cast<std::size_t>(std::min(tileSize, page.width - x)) * sizeof(Colour);
            if (!changed[tile] && std::memcmp(&page.pixels[at], &shown[at], bytes) != 0) {
                changed[tile] = true;
            }
        }
    }
}

}  // namespace

PageRect pageViewport(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    PageRect view;
    if (w >= 2 * pageWidth && h >= 2 * pageHeight) {
        const int scale = std::min(w / pageWidth, h / pageHeight);
        view.w = pageWidth * scale;
        view.h = pageHeight * scale;
    } else if (static_cast<long long>(w) * pageHeight > static_cast<long long>(h) * pageWidth) {
        view.h = h;  // wider than the page: bars left and right
        view.w = static_cast<int>(static_cast<long long>(h) * pageWidth / pageHeight);
    } else {
        view.w = w;
        view.h = static_cast<int>(static_cast<long long>(w) * pageHeight / pageWidth);
    }
    view.w = std::max(view.w, 1);
    view.h = std::max(view.h, 1);
    view.x = (w - view.w) / 2;
    view.y = (h - view.h) / 2;
    return view;
}

int windowScaleFor(int usableWidth, int usableHeight) {
    constexpr long long freeTenths = 1;
    int scale = 1;
    while (static_cast<long long>(scale + 1) * pageWidth <= usableWidth &&
           static_cast<long long>(scale + 1) * pageHeight * 10 <= static_cast<long long>(usableHeight) * (10 - freeTenths)) {
        ++scale;
    }
    return scale;
}

int pageColumnAt(const PageRect& viewport, int windowX) {
    return pageIndexAt(windowX - viewport.x, pageWidth, viewport.w);
}

int pageRowAt(const PageRect& viewport, int windowY) {
    return pageIndexAt(windowY - viewport.y, pageHeight, viewport.h);
}

PageRect windowRectOf(const PageRect& viewport, const PageRect& rect) {
    const int reachX = mixReach(pageWidth, viewport.w);
    const int reachY = mixReach(pageHeight, viewport.h);
    const int left = firstPixelOf(rect.x - reachX, pageWidth, viewport.w);
    const int right = firstPixelOf(std::min(rect.x + rect.w + reachX, pageWidth), pageWidth, viewport.w);
    const int top = firstPixelOf(rect.y - reachY, pageHeight, viewport.h);
    const int bottom = firstPixelOf(std::min(rect.y + rect.h + reachY, pageHeight), pageHeight, viewport.h);
    return PageRect{viewport.x + left, viewport.y + top, right - left, bottom - top};
}

// A run of changed tiles directly below one of the same columns extends it, so a strip down the page is
// one rectangle.
void addRun(std::vector<PageRect>& rects, PageRect run) {
    for (PageRect& above : rects) {
        if (above.x == run.x && above.w == run.w && above.y + above.h == run.y) {
            above.h += run.h;
            return;
        }
    }
    rects.push_back(run);
}

std::vector<PageRect> changedRects(const Image& page, const std::vector<Colour>& shown) {
    std::vector<PageRect> rects;
    if (page.empty() || shown.size() != page.pixels.size()) {
        return rects;
    }
    std::vector<bool> changed(static_cast<std::size_t>((page.width + tileSize - 1) / tileSize));
    for (int y = 0; y < page.height; y += tileSize) {
        const int h = std::min(tileSize, page.height - y);
        std::fill(changed.begin(), changed.end(), false);
        markChangedTiles(page, shown, y, h, changed);
        int runStart = -1;
        for (int x = 0, tile = 0; x < page.width; x += tileSize, ++tile) {
            if (changed[tile] && runStart < 0) {
                runStart = x;
            } else if (!changed[tile] && runStart >= 0) {
                addRun(rects, PageRect{runStart, y, x - runStart, h});
                runStart = -1;
            }
        }
        if (runStart >= 0) {
            addRun(rects, PageRect{runStart, y, page.width - runStart, h});
        }
    }
    return rects;
}

}  // namespace noosle
