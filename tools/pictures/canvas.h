// A float canvas for antialiased drawing. Shapes are signed distance functions (negative inside),
// so every edge gets its coverage exactly; the result is flattened onto an opaque matte, and whatever
// is less than half covered becomes the key colour. So no edge is ever blended with pink.
#pragma once

#include <functional>
#include <vector>

#include "platform/raster.h"

namespace noosle::tools {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Rgb rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF), static_cast<float>((hex >> 8) & 0xFF),
            static_cast<float>(hex & 0xFF)};
}
Rgb mix(Rgb a, Rgb b, float t);
Colour toColour(Rgb c);
Rgb fromColour(Colour c);

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Rgb(float x, float y)>;
using Matte = std::function<Rgb(int x, int y)>;

inline Paint solid(Rgb c) {
    return [c](float, float) { return c; };
}
Paint verticalGradient(Rgb top, Rgb bottom, float y1, float y2);

class Canvas {
public:
    Canvas(int width, int height);

    // Coverage comes from the distance: a soft edge of `softness` pixels, 1 for a crisp antialiased one.
    void fill(const Sdf& shape, const Paint& paint, float opacity = 1.0f, float softness = 1.0f);
    // Coverage given per pixel (0..1), as from a glyph rendered in grey levels.
    void fillCoverage(const std::vector<float>& coverage, const Paint& paint, float opacity = 1.0f);

    Image flatten(const Matte& matte) const;
    Image flattenOpaque() const;  // for pictures without transparent parts

    int width() const { return w; }
    int height() const { return h; }

private:
    void paintPixel(int index, Rgb colour, float alpha);

    int w;
    int h;
    std::vector<Rgb> premultiplied;
    std::vector<float> alpha;
};

}  // namespace noosle::tools
