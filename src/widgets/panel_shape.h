// The rounded box as rows of runs, made once for each width, height and radius.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/raster.h"

namespace noosle {

// The box is first rendered as a shape with two marker colours, then blended in the real colours.
// A shape depends only on width, height and radius, so a panel's shadow and body, and the many equal
// button shadows, reuse it instead of making it again.
constexpr Colour borderMark = 1;
constexpr Colour fillMark = 2;

// One row's stretch of equal marks, in shape coordinates, end exclusive.
struct Run {
    int start, end;
    Colour mark;
};

// The shape keeps its rows as runs, so blending walks spans of one colour instead of testing every pixel.
struct Shape {
    int w = -1, h = -1, r = 0;
    std::vector<Run> runs;
    std::vector<std::size_t> rowStart;  // runs of row y: rowStart[y] .. rowStart[y + 1]
};

template <std::size_t count>
struct ShapeCache {
    std::array<Shape, count> slots;
    std::size_t next = 0;
};

// The shapes made so far, kept for the frames to come. Swinging panels change their size every frame, but
// their corners come from the radii they pulse through: those are kept apart and in larger number, so the
// boxes made every frame do not push them out.
struct PanelShapes {
    ShapeCache<8> boxes;
    ShapeCache<96> corners;
};

// The shape of a box from (0, 0) to (w, h), both included, with corners of radius r.
const Shape& shapeOf(PanelShapes& shapes, int w, int h, int r);
// Rows of a shape with the same class hold the same runs (between the corners all rows are alike).
int shapeRowClass(const Shape& shape, int y);

}  // namespace noosle
