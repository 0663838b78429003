#include "widgets/panel_shape.h"

#include <algorithm>
#include <array>

namespace noosle {

namespace {

// π as 3.141 on purpose: the corner arcs are drawn with it; a truer value would move their pixels everywhere.
constexpr double pi = 3.141;

// Clipped to the image; a span wholly outside it draws nothing.
void fillRow(Image& image, int left, int right, int y, Colour colour) {
    left = std::max(left, 0);
    right = std::min(right, image.width - 1);
    if (y < 0 || y >= image.height || left > right) {
        return;
    }
    Colour* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
    std::fill(row + left, row + right + 1, colour);
}

// A full disc as drawArc fills it (every pixel whose centre lies within radius + 0.5), one span a row.
void fillDisc(Image& image, int cx, int cy, int radius, Colour colour) {
    if (radius < 0) {
        return;
    }
    // dx^2 + dy^2 <= (radius + 0.5)^2 holds for integers exactly when it holds against radius^2 + radius.
    const long long limit = static_cast<long long>(radius) * radius + radius;
    long long half = radius;
    for (int dy = 0; dy <= radius; ++dy) {
        const long long rest = limit - static_cast<long long>(dy) * dy;
        while (half * half > rest) {
            --half;
        }
        const int span = static_cast<int>(half);
        fillRow(image, cx - span, cx + span, cy - dy, colour);
        if (dy != 0) {
            fillRow(image, cx - span, cx + span, cy + dy, colour);
        }
    }
}

void renderShape(Image& image, int w, int h, int r) {
    if (image.width != w + 1 || image.height != h + 1) {
        image.width = w + 1;
        image.height = h + 1;
    }
    image.pixels.assign(static_cast<std::size_t>(w + 1) * (h + 1), keyColour);
    // The discs are one pixel smaller than the arcs, so the arcs stay visible around them.
    drawArc(image, r, r, r, borderMark, pi / 2, pi, false);
    drawArc(image, w - r, r, r, borderMark, 0, pi / 2, false);
    drawArc(image, w - r, h - r, r, borderMark, pi / 2 + pi, 2 * pi, false);
    drawArc(image, r, h - r, r, borderMark, pi, pi / 2 + pi, false);
    fillDisc(image, r, r, r - 1, fillMark);
    fillDisc(image, w - r, r, r - 1, fillMark);
    fillDisc(image, w - r, h - r, r - 1, fillMark);
    fillDisc(image, r, h - r, r - 1, fillMark);
    drawLine(image, r, 0, w - r, 0, borderMark);
    drawLine(image, 0, r, 0, h - r, borderMark);
    drawLine(image, r, h, w - r, h, borderMark);
    drawLine(image, w, r, w, h - r, borderMark);
    fillBox(image, 1, r, w - 1, h - r, fillMark);
    fillBox(image, r, 1, w - r, h - 1, fillMark);
}

void findRuns(const Image& image, Shape& shape) {
    shape.runs.clear();
    shape.rowStart.assign(1, 0);
    for (int y = 0; y < image.height; ++y) {
        const Colour* row = &image.pixels[static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width;) {
            const Colour mark = row[x];
            const int start = x;
            while (x < image.width && row[x] == mark) {
                ++x;
            }
            if (mark == borderMark || mark == fillMark) {
                shape.runs.push_back({start, x, mark});
            }
        }
        shape.rowStart.push_back(shape.runs.size());
    }
}

// From radius 1 on, a box at least twice its radius wide and high is the box of exactly that size with its
// middle column and middle row repeated: between the corners only the straight edges and the fill reach.
bool stretchesFromCorners(int w, int h, int r) { return r >= 1 && w >= 2 * r && h >= 2 * r; }

void stretchRuns(const Shape& cornerRuns, Shape& shape) {
    const int r = shape.r;
    const int extraX = shape.w - 2 * r;
    const int extraY = shape.h - 2 * r;
    shape.runs.clear();
    shape.rowStart.assign(1, 0);
    for (int y = 0; y <= shape.h; ++y) {
        const int from = y < r ? y : (y <= shape.h - r ? r : y - extraY);
        for (std::size_t i = cornerRuns.rowStart[from]; i < cornerRuns.rowStart[from + 1]; ++i) {
            Run run = cornerRuns.runs[i];
            run.start += run.start > r ? extraX : 0;
            run.end += run.end > r ? extraX : 0;
            shape.runs.push_back(run);
        }
        shape.rowStart.push_back(shape.runs.size());
    }
}

template <std::size_t count>
const Shape& shapeIn(ShapeCache<count>& cache, int w, int h, int r, const Shape* cornerShape) {
    for (const Shape& s : cache.slots) {
        if (s.w == w && s.h == h && s.r == r) {
            return s;
        }
    }
    Shape& slot = cache.slots[cache.next];
    cache.next = (cache.next + 1) % count;
    slot.w = w;
    slot.h = h;
    slot.r = r;
    if (cornerShape != nullptr) {
        stretchRuns(*cornerShape, slot);
    } else {
        Image scratch;
        renderShape(scratch, w, h, r);
        findRuns(scratch, slot);
    }
    return slot;
}

}  // namespace

const Shape& shapeOf(PanelShapes& shapes, int w, int h, int r) {
    if (!stretchesFromCorners(w, h, r)) {
        return shapeIn(shapes.boxes, w, h, r, nullptr);
    }
    const Shape& cornerShape = shapeIn(shapes.corners, 2 * r, 2 * r, r, nullptr);
    if (w == 2 * r && h == 2 * r) {
        return cornerShape;
    }
    return shapeIn(shapes.boxes, w, h, r, &cornerShape);
}
int shapeRowClass(const Shape& shape, int y) {
    if (!stretchesFromCorners(shape.w, shape.h, shape.r)) {
        return y;
    }
    const int r = shape.r;
    return y < r ? y : (y <= shape.h - r ? r : y - (shape.h - 2 * r));
}

}  // namespace noosle
