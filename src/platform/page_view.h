// Where the page lies in a window of any size.
// Pure geometry without SDL, shared by drawing and by the pointer.
#pragma once

#include "platform/raster.h"

namespace noosle {

struct PageRect {
    int x = 0, y = 0, w = 0, h = 0;  // in the units of whatever it describes
};

// The page's place in a window: whole-number scaling wherever it fits twice or more, free scaling with the
// page's aspect below that, centred with bars on two sides.
PageRect pageViewport(int windowWidth, int windowHeight);

// How many times the page a new window is: the largest whole number that fits the usable desktop and leaves
// at least a tenth of its height free (for panels and the title bar), never less than once.
int windowScaleFor(int usableWidth, int usableHeight);

// The page column or row under a window pixel's centre, the one it shows at least half of (page_scale.h);
// -1 off the page, in a bar or outside.
int pageColumnAt(const PageRect& viewport, int windowX);
int pageRowAt(const PageRect& viewport, int windowY);

// The window rectangle whose pixels show any of the page pixels of rect, given in page pixels: at a whole
// multiple exactly their blocks, between whole multiples also the window pixels that mix them with their
// neighbours.
PageRect windowRectOf(const PageRect& viewport, const PageRect& rect);

}  // namespace noosle
