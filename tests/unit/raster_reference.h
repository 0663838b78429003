// The raster's drawing rules written the plain way, one pixel at a time, for tests that hold the fast
// drawing to them.
#pragma once

#include "platform/raster.h"

namespace noosle::reference {

inline int channel(Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// dst + floor((src - dst) * (alpha + 1) / 256) per channel; the top byte ends up zero.
inline Colour blend(Colour dst, Colour src, int alpha) {
    Colour result = 0;
    for (const int shift : {16, 8, 0}) {
        const int d = channel(dst, shift);
        const int difference = channel(src, shift) - d;
        const int product = difference * (alpha + 1);
        // Floored division, spelled out rather than shifted.
        const int quotient = product >= 0 ? product / 256 : -((-product + 255) / 256);
        result |= static_cast<Colour>(d + quotient) << shift;
    }
    return result;
}

// Pixels of the key colour (whatever their top byte) are skipped; the rest are copied whole, or blended
// at alpha 1..254; alpha 0 and below draws nothing.
inline void blit(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha = 255) {
    if (mode == BlitMode::AlphaBlend && alpha <= 0) {
        return;
    }
    for (int sy = 0; sy < source.height; ++sy) {
        for (int sx = 0; sx < source.width; ++sx) {
            const Colour s = source.at(sx, sy);
            if (!target.contains(x + sx, y + sy) || (s & rgbMask) == keyColour) {
                continue;
            }
            Colour& d = target.at(x + sx, y + sy);
            d = (mode == BlitMode::Transparent || alpha >= 255) ? s : blend(d, s, alpha);
        }
    }
}

}  // namespace noosle::reference
