// The page's backdrop, the opaque background with the title over it, composed once while the title stands
// still; and what is blended over it in a fixed colour and alpha, kept a row at a time. Such a blend depends
// only on the backdrop under it, so a frame copies it instead of blending the same pixels again.
#pragma once

#include "platform/raster.h"

namespace noosle {

// Off: every frame composes and blends the plain way (tests compare the two). On until a test host switches
// it, around a whole session.
void setBackdropCaching(bool on);

// The background (which must cover the page without a key-colour pixel) with the title at (titleX, titleY)
// into the work page, as the two transparent blits would leave it. Its rows are copied when the page is next
// used, except those painted over through beginBackdropRow first.
void layBackdrop(const Image& background, const Image& title, int titleX, int titleY);
// The background with the title over it as the first step of a frame: the whole page is laid as
// layBackdrop does (covers: the background has no key-colour pixel), else cleared to black and the two
// blitted; within the work page's clip alone while the frame is painted where it changed.
void drawBackdrop(const Image& background, const Image& title, int titleX, int titleY, bool covers);

// The pictures were loaded or dropped: what was composed from them must be made anew.
void invalidateBackdrop();

// True when the work page holds, within the box (page pixels, both corners included), the backdrop laid in this
// frame: nothing has used the work page since, apart from blends noted in noteBackdropBlended, none in the box.
bool backdropUntouched(int x1, int y1, int x2, int y2);
// The box was painted through beginBackdropRow alone.
void noteBackdropBlended(int x1, int y1, int x2, int y2);

// Row y of the work page blended over the backdrop, span by span from left to right, as blendSpanTwice
// would leave it. A blend asked for in the frame before is copied from the kept blends; a short span or a
// new blend (a fade changes every frame) is blended. A row not laid yet takes the backdrop only around the
// kept blends, so none of its pixels is written twice.
struct BackdropRow {
    Colour* pixels = nullptr;
    int y = 0;
    int laidTo = 0;
    bool laying = false;
};
BackdropRow beginBackdropRow(int y);  // y on the page
void blendBackdropSpan(BackdropRow& row, int from, int to, Colour first, int firstAlpha, Colour second,
                       int secondAlpha);  // columns from .. to - 1, on the page, after the spans before
void endBackdropRow(BackdropRow& row);

// Forgets the composed backdrop and every kept blend, as a program just started.
void resetBackdrop();

// Pixels held by the kept blends, for the memory figures of the tests.
std::size_t keptBlendPixels();

}  // namespace noosle
