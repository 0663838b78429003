// A deep blue-purple night: calm enough that grey-white text stays readable on the translucent
// panels anywhere, with soft glows, faint stars and dark hills for a little depth.
#include <cmath>
#include <cstdint>

#include "pictures/canvas.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace noosle::tools {
namespace {

constexpr int width = pageWidth;
constexpr int height = pageHeight;

// Our own generator, so that the picture is the same on every machine and library.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state(seed) {}
    // The state wraps modulo 2^32 by unsigned arithmetic. Dropping its low 8 bits leaves 24, which
    // a float holds exactly, so the result is at least 0 and below 1.
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float between(float lo, float hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state;
};

Paint skyGradient() {
    constexpr Rgb top = rgb(0x151038);
    constexpr Rgb middle = rgb(0x27195A);
    constexpr Rgb bottom = rgb(0x1A1240);
    // Both halves give the middle colour at t = 0.55, so the gradient has no seam there.
    return [=](float, float y) {
        const float t = y / height;
        return t < 0.55f ? mix(top, middle, t / 0.55f) : mix(middle, bottom, (t - 0.55f) / 0.45f);
    };
}

void paintGlows(Canvas& canvas) {
    constexpr int glowCount = 16;
    constexpr Rgb tints[] = {rgb(0x6A50C0), rgb(0x4C5ACC), rgb(0x8A4CB8)};
    Lcg random(1234);
    for (int i = 0; i < glowCount; ++i) {
        const float x = random.between(0, width);
        const float y = random.between(60, height - 40);
        const float r = random.between(25, 95);
        const Rgb tint = tints[i % 3];
        // Coverage is full up to 0.2r from the centre and fades to nothing at r. The opacity is
        // the fourth draw of each round; an extra draw before it would change this glow and all
        // later ones.
        canvas.fill(circle(x, y, r * 0.6f), solid(tint), random.between(0.10f, 0.20f), r * 0.8f);
    }
}

void paintStars(Canvas& canvas) {
    constexpr int starCount = 70;
    Lcg random(99);
    for (int i = 0; i < starCount; ++i) {
        const float x = random.between(0, width);
        const float y = random.between(0, height * 0.7f);
        const float r = random.between(0.5f, 1.2f);
        canvas.fill(circle(x, y, r), solid(rgb(0xC8C0FF)), random.between(0.25f, 0.6f));
    }
}

// Negative below the crest, since y grows downwards, so the fill reaches the bottom edge. With
// base 440 and amplitude 14 the crest runs between 426 and 454.
Sdf hill(float base, float amplitude, float wave, float phase) {
    return [=](float x, float y) { return (base + amplitude * std::sin(x / wave + phase)) - y; };
}

void paintHills(Canvas& canvas) {
    canvas.fill(hill(440, 14, 70, 0.8f), solid(rgb(0x1E1448)), 1.0f, 1.5f);
    canvas.fill(hill(458, 10, 45, 2.4f), solid(rgb(0x140D32)), 1.0f, 1.5f);
}

}  // namespace

Image makeBackground() {
    Canvas canvas(width, height);
    // Deep inside everywhere, so each pixel is fully opaque before anything else is painted;
    // flattenOpaque relies on that.
    canvas.fill([](float, float) { return -1000.0f; }, skyGradient());
    canvas.fill(ellipse(width / 2.0f, 40, 260, 90), solid(rgb(0x3E2C80)), 0.35f, 120);
    paintGlows(canvas);
    paintStars(canvas);
    paintHills(canvas);
    return canvas.flattenOpaque();
}

}  // namespace noosle::tools
