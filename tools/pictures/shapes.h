// Signed distance functions of the few shapes the pictures are made of (negative inside).
#pragma once

#include <algorithm>
#include <cmath>

#include "pictures/canvas.h"

namespace noosle::tools {

inline Sdf circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// Approximate but smooth enough for antialiasing and soft glows.
inline Sdf ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry);
    };
}

inline Sdf roundedBox(float x1, float y1, float x2, float y2, float r) {
    return [=](float x, float y) {
        const float hx = (x2 - x1) / 2 - r;
        const float hy = (y2 - y1) / 2 - r;
        const float qx = std::abs(x - (x1 + x2) / 2) - hx;
        const float qy = std::abs(y - (y1 + y2) / 2) - hy;
        return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

// A line from a to b with round ends, `halfWidth` to each side.
inline Sdf capsule(float ax, float ay, float bx, float by, float halfWidth) {
    return [=](float x, float y) {
        const float px = x - ax;
        const float py = y - ay;
        const float dx = bx - ax;
        const float dy = by - ay;
        const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - dx * t, py - dy * t) - halfWidth;
    };
}

inline Sdf inflate(Sdf shape, float by) {
    return [=](float x, float y) { return shape(x, y) - by; };
}

inline Sdf unite(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

inline Sdf intersect(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

inline Sdf shifted(Sdf shape, float dx, float dy) {
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

}  // namespace noosle::tools
