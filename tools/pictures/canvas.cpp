/*
 * Accumulates painted layers per pixel as premultiplied colour plus alpha, then turns them into an
 * image. fill and fillCoverage each work out a coverage and pass it to paintPixel, which lays the
 * new colour over what is there, so the order of calls decides what ends up on top. flatten reads
 * both buffers without changing them, so drawing may go on afterwards.
 */
#include "pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace noosle::tools {
namespace {

constexpr float transparentBelow = 0.5f;

int channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour toColour(Rgb c) {
    return (static_cast<Colour>(channel(c.r)) << 16) | (static_cast<Colour>(channel(c.g)) << 8) |
           static_cast<Colour>(channel(c.b));
}

Rgb fromColour(Colour c) { return rgb(c & rgbMask); }

Paint verticalGradient(Rgb top, Rgb bottom, float y1, float y2) {
    return [=](float, float y) { return mix(top, bottom, std::clamp((y - y1) / (y2 - y1), 0.0f, 1.0f)); };
}

// alpha takes its size from premultiplied, which works because that member is declared, and so
// initialised, first.
Canvas::Canvas(int width, int height)
    : w(width), h(height), premultiplied(static_cast<std::size_t>(width) * height), alpha(premultiplied.size()) {}

void Canvas::paintPixel(int index, Rgb colour, float a) {
    Rgb& p = premultiplied[index];
    p = {colour.r * a + p.r * (1 - a), colour.g * a + p.g * (1 - a), colour.b * a + p.b * (1 - a)};
    alpha[index] = a + alpha[index] * (1 - a);
}

void Canvas::fill(const Sdf& shape, const Paint& paint, float opacity, float softness) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float cx = x + 0.5f;
            const float cy = y + 0.5f;
            // Coverage is one half on the outline itself; with softness 1 a pixel centre 0.25
            // outside gets 0.25. softness must not be zero.
            const float coverage = std::clamp(0.5f - shape(cx, cy) / softness, 0.0f, 1.0f) * opacity;
            if (coverage > 0) {
                paintPixel(y * w + x, paint(cx, cy), coverage);
            }
        }
    }
}

// coverage holds one value per canvas pixel, row after row; a shorter vector would be read past
// its end.
void Canvas::fillCoverage(const std::vector<float>& coverage, const Paint& paint, float opacity) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float a = coverage[static_cast<std::size_t>(y) * w + x] * opacity;
            if (a > 0) {
                paintPixel(y * w + x, paint(x + 0.5f, y + 0.5f), a);
            }
        }
    }
}

Image Canvas::flatten(const Matte& matte) const {
    Image image = createImage(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (alpha[i] < transparentBelow) {
                continue;  // stays key colour
            }
            const Rgb m = matte(x, y);
            const Rgb& p = premultiplied[i];
            // p is already weighted by alpha, so only the matte needs scaling: at alpha 0.75 it
            // contributes a quarter.
            const float rest = 1 - alpha[i];
            Colour c = toColour({p.r + m.r * rest, p.g + m.g * rest, p.b + m.b * rest});
            if (c == keyColour) {
                c = 0xFE00FE;  // drawn pink must not turn into a hole
            }
            image.at(x, y) = c;
        }
    }
    return image;
}

Image Canvas::flattenOpaque() const {
    return flatten([](int, int) { return Rgb{}; });
}

}  // namespace noosle::tools
