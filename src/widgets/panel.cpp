#include "widgets/panel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/frame_state.h"
#include "draw/text.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

Panel targetPanel, currentPanel, lettersPanel, gallowsPanel, dialogPanel;
int panelSettled = 0;
bool panelsStill = false;

namespace {

// π as 3.141 on purpose: the corner arcs are drawn with it; a truer value would move their pixels everywhere.
constexpr double pi = 3.141;

constexpr int shadowOffset = 8;
constexpr int menuShadowAlpha = 50;
constexpr int menuBodyAlpha = 100;
constexpr int morphStep = 3;
constexpr int morphFields = 23;  // on purpose all the fields morphMenuPanel moves: settled when every one arrived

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

// Swinging panels change their size every frame, but their corners come from the radii they pulse through:
// those are kept apart and in larger number, so the boxes made every frame do not push them out.
template <std::size_t count>
struct ShapeCache {
    std::array<Shape, count> slots;
    std::size_t next = 0;
};
ShapeCache<8> boxes;
ShapeCache<96> corners;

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

const Shape& shapeOf(int w, int h, int r) {
    if (!stretchesFromCorners(w, h, r)) {
        return shapeIn(boxes, w, h, r, nullptr);
    }
    const Shape& cornerShape = shapeIn(corners, 2 * r, 2 * r, r, nullptr);
    if (w == 2 * r && h == 2 * r) {
        return cornerShape;
    }
    return shapeIn(boxes, w, h, r, &cornerShape);
}

void blendShape(const Shape& shape, int left, int top, Colour border, Colour fill, int alpha) {
    Image& page = workPage();
    const bool borderShows = (border & rgbMask) != keyColour;
    const bool fillShows = (fill & rgbMask) != keyColour;
    const int firstY = std::max(0, -top);
    const int endY = std::min(shape.h + 1, page.height - top);
    for (int sy = firstY; sy < endY; ++sy) {
        Colour* row = &page.pixels[static_cast<std::size_t>(sy + top) * page.width];
        for (std::size_t i = shape.rowStart[sy]; i < shape.rowStart[sy + 1]; ++i) {
            const Run& run = shape.runs[i];
            const bool isFill = run.mark == fillMark;
            if (isFill ? !fillShows : !borderShows) {
                continue;
            }
            const int x1 = std::max(left + run.start, 0);
            const int x2 = std::min(left + run.end, page.width);
            if (x1 < x2) {
                blendSpan(row + x1, x2 - x1, isFill ? fill : border, alpha);
            }
        }
    }
}

void swingEdge(int& edge, int& step, int low, int high) {
    edge += step;
    if (edge < low || edge > high) {
        step = -step;
    }
}

// A box as drawPanel would blend it; no shape when drawPanel would draw nothing.
struct Layer {
    const Shape* shape = nullptr;
    int left = 0, top = 0;
    Colour border = keyColour, fill = keyColour;
    int alpha = 0;
};

Layer layerOf(int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    // The same limits as an image of (w + 1) x (h + 1): a box that cannot have one is not drawn.
    if (w < 0 || h < 0 || w + 1 > maxImageWidth || h + 1 > maxImageHeight || alpha <= 0) {
        return {};
    }
    return Layer{&shapeOf(w, h, radius), x1, y1, border, fill, alpha};
}

// One page row's visible spans of a layer, clipped to the page, in page columns; end exclusive.
struct Span {
    int start, end;
    Colour colour;
};

void spansOf(const Layer& layer, int pageY, int pageW, std::vector<Span>& spans) {
    spans.clear();
    const int sy = pageY - layer.top;
    if (layer.shape == nullptr || sy < 0 || sy > layer.shape->h) {
        return;
    }
    for (std::size_t i = layer.shape->rowStart[sy]; i < layer.shape->rowStart[sy + 1]; ++i) {
        const Run& run = layer.shape->runs[i];
        const Colour colour = run.mark == fillMark ? layer.fill : layer.border;
        const int x1 = std::max(layer.left + run.start, 0);
        const int x2 = std::min(layer.left + run.end, pageW);
        if ((colour & rgbMask) != keyColour && x1 < x2) {
            spans.push_back({x1, x2, colour});
        }
    }
}

// Where both layers cover a pixel it is blended with the lower, then the upper, in one pass; elsewhere
// with the one that covers it. The pixels come out as two drawPanel calls leave them.
void blendRow(Colour* row, const std::vector<Span>& lower, int lowerAlpha, const std::vector<Span>& upper,
              int upperAlpha) {
    constexpr int none = 1 << 30;
    std::size_t i = 0;
    std::size_t j = 0;
    int done = 0;
    while (i < lower.size() || j < upper.size()) {
        const int a = i < lower.size() ? std::max(lower[i].start, done) : none;
        const int b = j < upper.size() ? std::max(upper[j].start, done) : none;
        if (a < b) {
            const int end = std::min(lower[i].end, b);
            blendSpan(row + a, end - a, lower[i].colour, lowerAlpha);
            done = end;
        } else if (b < a) {
            const int end = std::min(upper[j].end, a);
            blendSpan(row + b, end - b, upper[j].colour, upperAlpha);
            done = end;
        } else {
            const int end = std::min(lower[i].end, upper[j].end);
            blendSpanTwice(row + a, end - a, lower[i].colour, lowerAlpha, upper[j].colour, upperAlpha);
            done = end;
        }
        i += i < lower.size() && lower[i].end <= done ? 1 : 0;
        j += j < upper.size() && upper[j].end <= done ? 1 : 0;
    }
}

void blendLayers(const Layer& lower, const Layer& upper) {
    Image& page = workPage();
    static std::vector<Span> lowerSpans;
    static std::vector<Span> upperSpans;
    const auto rowsOf = [](const Layer& l, int& first, int& end) {
        if (l.shape != nullptr) {
            first = std::min(first, l.top);
            end = std::max(end, l.top + l.shape->h + 1);
        }
    };
    int firstY = page.height;
    int endY = 0;
    rowsOf(lower, firstY, endY);
    rowsOf(upper, firstY, endY);
    for (int y = std::max(firstY, 0); y < std::min(endY, page.height); ++y) {
        spansOf(lower, y, page.width, lowerSpans);
        spansOf(upper, y, page.width, upperSpans);
        blendRow(&page.pixels[static_cast<std::size_t>(y) * page.width], lowerSpans, lower.alpha, upperSpans,
                 upper.alpha);
    }
}

void drawShadowAndBody(const Panel& p, int shadowAlpha, Colour shadowBorder, int bodyAlpha) {
    blendLayers(layerOf(p.x1 + shadowOffset, p.y1 + shadowOffset, p.x2 + shadowOffset, p.y2 + shadowOffset,
                        p.radius, shadowBorder, shadowColour, shadowAlpha),
                layerOf(p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour, panelFillColour, bodyAlpha));
}

int morphField(int& value, int goal) { return stepToward(value, goal, morphStep); }

void morphMenuPanel() {
    Panel& c = currentPanel;
    const Panel& t = targetPanel;
    panelSettled = 0;
    const std::pair<int*, int> towardTarget[] = {
        {&c.x1, t.x1},         {&c.x2, t.x2},         {&c.y1, t.y1},         {&c.y2, t.y2},
        {&c.radiusMin, t.radiusMin}, {&c.radiusMax, t.radiusMax}, {&c.radiusStep, t.radiusStep},
        {&c.radius, t.radius}, {&c.titleY, t.titleY}, {&c.swingX, t.swingX}, {&c.swingY, t.swingY},
        {&c.stepX1, t.stepX1}, {&c.stepX2, t.stepX2}, {&c.stepY1, t.stepY1}, {&c.stepY2, t.stepY2}};
    for (const auto& [field, goal] : towardTarget) {
        panelSettled += morphField(*field, goal);
    }
    // The swing bounds follow the edges as they are now, so the swing stays centred while the panel moves.
    panelSettled += morphField(c.x1Max, c.x1 + c.swingX);
    panelSettled += morphField(c.x2Max, c.x2 + c.swingX);
    panelSettled += morphField(c.y1Max, c.y1 + c.swingY);
    panelSettled += morphField(c.y2Max, c.y2 + c.swingY);
    panelSettled += morphField(c.x1Min, c.x1 - c.swingX);
    panelSettled += morphField(c.x2Min, c.x2 - c.swingX);
    panelSettled += morphField(c.y1Min, c.y1 - c.swingY);
    panelSettled += morphField(c.y2Min, c.y2 - c.swingY);
}

}  // namespace

void drawPanel(int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    const Layer layer = layerOf(x1, y1, x2, y2, radius, border, fill, alpha);
    if (layer.shape != nullptr) {
        blendShape(*layer.shape, x1, y1, border, fill, alpha);
    }
}

void swingPanel(Panel& p) {
    if (panelsStill) {
        return;
    }
    swingEdge(p.x1, p.stepX1, p.x1Min, p.x1Max);
    swingEdge(p.x2, p.stepX2, p.x2Min, p.x2Max);
    swingEdge(p.y1, p.stepY1, p.y1Min, p.y1Max);
    swingEdge(p.y2, p.stepY2, p.y2Min, p.y2Max);
}

void pulsePanel(Panel& p) {
    if (!panelsStill) {
        swingEdge(p.radius, p.radiusStep, p.radiusMin, p.radiusMax);
    }
}

void drawAnimatedPanel(Panel& panel) {
    if (panel.fade == 0) {
        drawShadowAndBody(panel, halfToEven(textLevel, 6), keyColour, halfToEven(textLevel, 3));
    } else {
        drawShadowAndBody(panel, halfToEven(panel.fade, 2), shadowColour, panel.fade);
    }
    swingPanel(panel);
    pulsePanel(panel);
}

void drawMenuPanel() {
    drawShadowAndBody(currentPanel, menuShadowAlpha, keyColour, menuBodyAlpha);
    if (panelSettled < morphFields) {
        morphMenuPanel();
    }
    swingPanel(currentPanel);
    if (panelSettled == morphFields) {
        pulsePanel(currentPanel);
    }
    selectFont("Comic_Bold");
    const Panel& p = currentPanel;
    drawTextCentered(p.x1, p.x2 + textWidth(screenTitle) % 2, p.titleY, p.titleY, screenTitle, textColour,
                     keyColour);
    selectFont("Comic");
}

void resetPanels() {
    targetPanel = currentPanel = lettersPanel = gallowsPanel = dialogPanel = Panel{};
    panelSettled = 0;
    boxes = {};
    corners = {};
}

}  // namespace noosle
