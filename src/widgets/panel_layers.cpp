#include "widgets/panel_layers.h"

#include <algorithm>
#include <array>

namespace noosle {

namespace {

constexpr int noRow = 1 << 30;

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
    if (layer.shape == nullptr || sy < 0 || sy > layer.shape->h) {
        return reach;
    }
    const Shape& shape = *layer.shape;
    for (std::size_t i = shape.rowStart[sy]; i < shape.rowStart[sy + 1]; ++i) {
        const Run& run = shape.runs[i];
        reach.start = std::min(reach.start, layer.left + run.start);
        reach.end = std::max(reach.end, layer.left + run.end);
        if (run.end - run.start > reach.innerEnd - reach.innerStart) {
            reach.innerStart = layer.left + run.start;
            reach.innerEnd = layer.left + run.end;
            reach.innerMark = run.mark;
        }
    }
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

// The reach of a layer in page rows y1 .. y2 - 1, into reach[0 ..]: rows between the corners are alike and
// are looked at once.
void reachesOf(const Layer& layer, int y1, int y2, RowReach* reach) {
    for (int y = y1; y < y2;) {
        const int next = std::min(nextRowClass(layer, y), y2);
        const RowReach row = reachOf(layer, y);
        std::fill(reach + (y - y1), reach + (next - y1), row);
        y = next;
    }
}

// The shadow and the body of a panel, row by row from y1, in four kinds: a shape is read while it is sure to be
// the shapes' cache's, before the next layer asks for one.
struct PanelReach {
    static constexpr int lower = 0;
    static constexpr int upper = 1;
    std::array<std::array<RowReach, pageHeight>, 2> rows;
    void read(const ShadowAndBody& p, int y1, int y2) {
        constexpr int o = panelShadowOffset;
        reachesOf(layerOf(p.painting->shapes, p.x1 + o, p.y1 + o, p.x2 + o, p.y2 + o, p.radius, p.look.shadowBorder,
                          shadowColour, p.look.shadowAlpha),
                  y1, y2, rows[lower].data());
        reachesOf(layerOf(p.painting->shapes, p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour, panelFillColour,
                          p.look.bodyAlpha),
                  y1, y2, rows[upper].data());
    }
};

}  // namespace

// Two pixels of the panels differ only where the shadow or the body over them differs, so the change is that
// of the shadows joined with that of the bodies. Between the corners rows stay alike for many rows running:
// their change is found once and marked for all of them together.
void markPanelChange(const ShadowAndBody& now, const ShadowAndBody& before, int y1, int y2, Damage& damage) {
    y1 = std::max(y1, 0);
    y2 = std::min(y2, pageHeight);
    if (y1 >= y2) {
        return;
    }
    PanelReach reachNow;
    PanelReach reachBefore;
    reachNow.read(now, y1, y2);
    reachBefore.read(before, y1, y2);
    const auto same = [&](int i, int j) {
        for (int l = 0; l < 2; ++l) {
            const auto& n = reachNow.rows[static_cast<std::size_t>(l)];
            const auto& b = reachBefore.rows[static_cast<std::size_t>(l)];
            if (!(n[static_cast<std::size_t>(i)] == n[static_cast<std::size_t>(j)]) ||
                !(b[static_cast<std::size_t>(i)] == b[static_cast<std::size_t>(j)])) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < y2 - y1;) {
        int next = i + 1;
        while (next < y2 - y1 && same(i, next)) {
            ++next;
        }
        for (std::size_t l = 0; l < 2; ++l) {
            const auto at = static_cast<std::size_t>(i);
            for (const Span& span : rowChangeOf(reachNow.rows[l][at], reachBefore.rows[l][at])) {
                if (span.start < span.end) {
                    damage.add(Clip{span.start, y1 + i, span.end, y1 + next});
                }
            }
        }
        i = next;
    }
}

Layer layerOf(PanelShapes& shapes, int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    // The same limits as an image of (w + 1) x (h + 1): a box that cannot have one is not drawn.
    if (w < 0 || h < 0 || w + 1 > maxImageWidth || h + 1 > maxImageHeight || alpha <= 0) {
        return {};
    }
    return Layer{&shapeOf(shapes, w, h, radius), x1, y1, border, fill, alpha};
}

void spansOf(const Layer& layer, int pageY, const Clip& clip, std::vector<Span>& spans) {
    spans.clear();
    const int sy = pageY - layer.top;
    if (layer.shape == nullptr || sy < 0 || sy > layer.shape->h) {
        return;
    }
    for (std::size_t i = layer.shape->rowStart[sy]; i < layer.shape->rowStart[sy + 1]; ++i) {
        const Run& run = layer.shape->runs[i];
        const Colour colour = run.mark == fillMark ? layer.fill : layer.border;
        const int x1 = std::max(layer.left + run.start, clip.x1);
        const int x2 = std::min(layer.left + run.end, clip.x2);
        if ((colour & rgbMask) != keyColour && x1 < x2) {
            spans.push_back({x1, x2, colour});
        }
    }
}


int nextRowClass(const Layer& layer, int y) {
    if (layer.shape == nullptr) {
        return noRow;
    }
    const Shape& shape = *layer.shape;
    const int sy = y - layer.top;
    if (sy < 0) {
        return layer.top;
    }
    if (sy > shape.h) {
        return noRow;
    }
    // Between the corners every row is of one class; elsewhere each row is its own.
    if (sy + 1 > shape.h || shapeRowClass(shape, sy + 1) != shapeRowClass(shape, sy)) {
        return y + 1;
    }
    return layer.top + (shape.h - shape.r) + 1;
}


void LayerRows::begin(const Layer& l, const Clip& c) {
    layer = &l;
    clip = c;
    rowClass = -2;
}

const std::vector<Span>& LayerRows::at(int pageY) {
    const int sy = pageY - layer->top;
    const int now = layer->shape == nullptr || sy < 0 || sy > layer->shape->h ? -1 : shapeRowClass(*layer->shape, sy);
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
}

}  // namespace noosle
