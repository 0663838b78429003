#include "platform/page_view.h"

#include <algorithm>

namespace noosle {

namespace {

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

}  // namespace noosle
