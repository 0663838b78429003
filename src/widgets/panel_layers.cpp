#include "widgets/panel_layers.h"

#include <algorithm>
#include <array>

namespace noosle {

namespace {

constexpr int noRow = 1 << 30;

// Row sy (0 .. h) of a layer's box as runs of its shape; columns past shiftFrom lie shift further right.
struct ShapeRow {
    const Run* first = nullptr;
    const Run* last = nullptr;
    int shiftFrom = noRow;
    int shift = 0;
    int column(int x) const { return x > shiftFrom ? x + shift : x; }
};

ShapeRow shapeRow(const Layer& layer, int sy) {
    const Shape& shape = *layer.shape;
    ShapeRow row;
    int from = sy;
    if (layer.stretched) {
        const int r = shape.r;
        from = sy < r ? sy : (sy <= layer.h - r ? r : sy - (layer.h - 2 * r));
        row.shiftFrom = r;
        row.shift = layer.w - 2 * r;
    }
    row.first = shape.runs.data() + shape.rowStart[static_cast<std::size_t>(from)];
    row.last = shape.runs.data() + shape.rowStart[static_cast<std::size_t>(from) + 1];
    return row;
}

// One page row of a layer: the columns it covers and, within them, its longest run of one mark.
struct RowReach {
    int start = noRow, end = -noRow;
    int innerStart = 0, innerEnd = 0;
    Colour innerMark = keyColour;
    bool any() const { return start < end; }
    bool operator==(const RowReach&) const = default;
};

RowReach reachOf(const Layer& layer, int y) {
    RowReach reach;
    const int sy = y - layer.top;
    if (layer.shape == nullptr || sy < 0 || sy > layer.h) {
        return reach;
    }
    const ShapeRow row = shapeRow(layer, sy);
    if (row.first == row.last) {
        return reach;
    }
    // The runs of a row go left to right.
    reach.start = layer.left + row.column(row.first->start);
    reach.end = layer.left + row.column((row.last - 1)->end);
    const Run* longest = row.first;
    int longestWidth = row.column(longest->end) - row.column(longest->start);
    for (const Run* run = row.first + 1; run != row.last; ++run) {
        const int width = row.column(run->end) - row.column(run->start);
        if (width > longestWidth) {
            longest = run;
            longestWidth = width;
        }
    }
    reach.innerStart = layer.left + row.column(longest->start);
    reach.innerEnd = layer.left + row.column(longest->end);
    reach.innerMark = longest->mark;
    return reach;
}

// Where one layer's row leaves pixels other than its older self, in the same colours: nowhere inside both
// longest runs when they are of one mark, anywhere else either covers. At most two stretches; an empty one
// has x1 >= x2.
std::array<Span, 2> rowChangeOf(const RowReach& now, const RowReach& before) {
    if (!now.any() && !before.any()) {
        return {};
    }
    const int from = std::min(now.start, before.start);
    const int to = std::max(now.end, before.end);
    const int innerFrom = std::max(now.innerStart, before.innerStart);
    const int innerTo = std::min(now.innerEnd, before.innerEnd);
    if (!now.any() || !before.any() || now.innerMark != before.innerMark || innerFrom >= innerTo) {
        return {Span{from, to, keyColour}, Span{}};
    }
    return {Span{from, innerFrom, keyColour}, Span{innerTo, to, keyColour}};
}

}  // namespace

// One shape of the shapes' cache serves both, as they have the same size and radius. A change holds two such
// shapes at a time, which the cache keeps (eight boxes, many corners).
std::array<Layer, 2> shadowAndBodyLayers(const ShadowAndBody& p) {
    constexpr int o = panelShadowOffset;
    return {layerOf(p.painting->shapes, p.x1 + o, p.y1 + o, p.x2 + o, p.y2 + o, p.radius, p.look.shadowBorder,
                    shadowColour, p.look.shadowAlpha),
            layerOf(p.painting->shapes, p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour, panelFillColour,
                    p.look.bodyAlpha)};
}

// Two pixels of the panels differ only where the shadow or the body over them differs, so the change is that
// of the shadows joined with that of the bodies. The rows are walked in stretches where none of the four
// layers changes its row (between the corners hundreds of rows, in a corner one), each stretch's change
// found once and marked for all its rows.
void markPanelChange(const ShadowAndBody& now, const ShadowAndBody& before, int y1, int y2, Damage& damage) {
    y1 = std::max(y1, 0);
    y2 = std::min(y2, pageHeight);
    const std::array<Layer, 2> layersNow = shadowAndBodyLayers(now);
    const std::array<Layer, 2> layersBefore = shadowAndBodyLayers(before);
    for (int y = y1; y < y2;) {
        int next = y2;
        for (std::size_t l = 0; l < 2; ++l) {
            next = std::min({next, nextRowClass(layersNow[l], y), nextRowClass(layersBefore[l], y)});
        }
        for (std::size_t l = 0; l < 2; ++l) {
            for (const Span& span : rowChangeOf(reachOf(layersNow[l], y), reachOf(layersBefore[l], y))) {
                if (span.start < span.end) {
                    damage.add(Clip{span.start, y, span.end, next});
                }
            }
        }
        y = next;
    }
}

Layer layerOf(PanelShapes& shapes, int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    // The same limits as an image of (w + 1) x (h + 1): a box that cannot have one is not drawn.
    if (w < 0 || h < 0 || w + 1 > maxImageWidth || h + 1 > maxImageHeight || alpha <= 0) {
        return {};
    }
    // As shapeOf makes a box from its corners' shape.
    const bool stretched = radius >= 1 && w >= 2 * radius && h >= 2 * radius;
    const Shape& shape = stretched ? shapeOf(shapes, 2 * radius, 2 * radius, radius) : shapeOf(shapes, w, h, radius);
    Layer layer{&shape, x1, y1, w, h, border, fill, alpha};
    layer.stretched = stretched;
    if (stretched && radius < h - radius) {
        layer.middleTop = y1 + radius;
        layer.middleEnd = y1 + h - radius + 1;
    }
    return layer;
}

void spansOf(const Layer& layer, int pageY, const Clip& clip, std::vector<Span>& spans) {
    spans.clear();
    const int sy = pageY - layer.top;
    if (layer.shape == nullptr || sy < 0 || sy > layer.h) {
        return;
    }
    const ShapeRow row = shapeRow(layer, sy);
    for (const Run* run = row.first; run != row.last; ++run) {
        const Colour colour = run->mark == fillMark ? layer.fill : layer.border;
        const int x1 = std::max(layer.left + row.column(run->start), clip.x1);
        const int x2 = std::min(layer.left + row.column(run->end), clip.x2);
        if ((colour & rgbMask) != keyColour && x1 < x2) {
            spans.push_back({x1, x2, colour});
        }
    }
}

int nextRowClass(const Layer& layer, int y) {
    if (layer.shape == nullptr || y > layer.top + layer.h) {
        return noRow;
    }
    if (y < layer.top) {
        return layer.top;
    }
    return y >= layer.middleTop && y < layer.middleEnd ? layer.middleEnd : y + 1;
}

void LayerRows::begin(const Layer& l, const Clip& c) {
    layer = &l;
    clip = c;
    rowClass = -2;
    held_.clear();
}

const std::vector<Span>& LayerRows::at(int pageY) {
    const int sy = pageY - layer->top;
    const bool middle = pageY >= layer->middleTop && pageY < layer->middleEnd;
    const int now = layer->shape == nullptr || sy < 0 || sy > layer->h ? -1 : (middle ? layer->middleTop : pageY);
    if (now != rowClass) {
        spansOf(*layer, pageY, clip, spans);
        rowClass = now;
    }
    return spans;
}

void LayerRows::clear() {
    layer = nullptr;
    rowClass = -2;
    spans = {};
    held_ = {};
}

}  // namespace noosle
