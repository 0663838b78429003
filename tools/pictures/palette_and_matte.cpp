/*
 * Works out which background or panel colour lies under a pixel of a picture. The mattes turn
 * picture coordinates into screen coordinates by adding the placement, then look up that pixel.
 */
#include "pictures/palette_and_matte.h"

#include <algorithm>

namespace noosle::tools {
namespace {

// Positions outside the background take the nearest edge pixel.
Colour backgroundAt(const Image& background, int x, int y) {
    return background.at(std::clamp(x, 0, background.width - 1), std::clamp(y, 0, background.height - 1));
}

Rgb underPanel(const Image& background, int x, int y, int alpha) {
    return fromColour(blendPixel(backgroundAt(background, x, y), panelBody, alpha));
}

}  // namespace

Matte backgroundMatte(const Image& background, int atX, int atY) {
    // The matte keeps a reference, so the background must outlive it.
    return [&background, atX, atY](int x, int y) { return fromColour(backgroundAt(background, atX + x, atY + y)); };
}

Matte panelMatte(const Image& background, int atX, int atY, int alpha) {
    return [&background, atX, atY, alpha](int x, int y) { return underPanel(background, atX + x, atY + y, alpha); };
}

// Both corners belong to the region, which must hold at least one pixel.
Rgb meanPanelColour(const Image& background, int x1, int y1, int x2, int y2, int alpha) {
    Rgb sum;
    int count = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            const Rgb c = underPanel(background, x, y, alpha);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

}  // namespace noosle::tools
