#include "widgets/panel_layers.h"

#include <algorithm>
#include <array>

namespace noosle {

namespace {

// Kept from call to call, so that a frame does not make them again for every row.
std::array<std::vector<Span>, 4> rowSpans;
std::vector<int> rowEdges;
std::vector<Span> rowChange;  // the columns of a row that changed; colour unused

// A panel's layers with their own copy of the shape, which the shapes' cache may give away meanwhile.
struct PanelLayers {
    explicit PanelLayers(const ShadowAndBody& p) {
        constexpr int o = panelShadowOffset;
        lower = layerOf(p.x1 + o, p.y1 + o, p.x2 + o, p.y2 + o, p.radius, p.look.shadowBorder, shadowColour,
                        p.look.shadowAlpha);
        upper = layerOf(p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour, panelFillColour, p.look.bodyAlpha);
        const Shape* shared = upper.shape != nullptr ? upper.shape : lower.shape;
        if (shared != nullptr) {
            shape = *shared;
        }
        for (Layer* l : {&lower, &upper}) {
            l->shape = l->shape != nullptr ? &shape : nullptr;
        }
    }
    PanelLayers(const PanelLayers&) = delete;
    PanelLayers& operator=(const PanelLayers&) = delete;
    Shape shape;
    Layer lower, upper;
};

// The colour of sorted, disjoint spans at column x (keyColour where none); i only moves right.
Colour colourAt(const std::vector<Span>& spans, std::size_t& i, int x) {
    while (i < spans.size() && spans[i].end <= x) {
        ++i;
    }
    return i < spans.size() && spans[i].start <= x ? spans[i].colour : keyColour;
}

// The columns of row y where the two panels leave a pixel differently, into rowChange.
void findRowChange(int y, const PanelLayers& now, const PanelLayers& before) {
    rowChange.clear();
    std::array<std::vector<Span>, 4>& spans = rowSpans;
    spansOf(now.lower, y, wholePage, spans[0]);
    spansOf(now.upper, y, wholePage, spans[1]);
    spansOf(before.lower, y, wholePage, spans[2]);
    spansOf(before.upper, y, wholePage, spans[3]);
    if (spans[0] == spans[2] && spans[1] == spans[3]) {
        return;
    }
    std::vector<int>& edges = rowEdges;
    edges.clear();
    for (const auto& list : spans) {
        for (const Span& span : list) {
            edges.push_back(span.start);
            edges.push_back(span.end);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::array<std::size_t, 4> at{};
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const int x = edges[k];
        std::array<Colour, 4> c{};
        for (std::size_t l = 0; l < 4; ++l) {
            c[l] = colourAt(spans[l], at[l], x);
        }
        if (c[0] != c[2] || c[1] != c[3]) {
            if (!rowChange.empty() && rowChange.back().end == x) {
                rowChange.back().end = edges[k + 1];
            } else {
                rowChange.push_back(Span{x, edges[k + 1], keyColour});
            }
        }
    }
}

// Which rows of its shape a layer shows in page row y (-1: none); rows of the same class are alike.
int rowClassOf(const Layer& layer, int y) {
    const int sy = y - layer.top;
    return layer.shape == nullptr || sy < 0 || sy > layer.shape->h ? -1 : shapeRowClass(*layer.shape, sy);
}

}  // namespace

// Between the corners, rows of all four layers stay alike for many rows running: their change is found once
// and marked for all of them together.
void markPanelChange(const ShadowAndBody& now, const ShadowAndBody& before, int y1, int y2, Damage& damage) {
    const PanelLayers layersNow(now);
    const PanelLayers layersBefore(before);
    std::array<int, 4> classes{-2, -2, -2, -2};
    int from = y1;
    rowChange.clear();
    const auto markRows = [&](int to) {
        for (const Span& span : rowChange) {
            damage.add(Clip{span.start, from, span.end, to});
        }
    };
    for (int y = y1; y < y2; ++y) {
        const std::array<int, 4> row{rowClassOf(layersNow.lower, y), rowClassOf(layersNow.upper, y),
                                     rowClassOf(layersBefore.lower, y), rowClassOf(layersBefore.upper, y)};
        if (row == classes) {
            continue;
        }
        markRows(y);
        classes = row;
        from = y;
        findRowChange(y, layersNow, layersBefore);
    }
    markRows(y2);
}

Layer layerOf(int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    const int w = x2 - x1;
    const int h = y2 - y1;
    // The same limits as an image of (w + 1) x (h + 1): a box that cannot have one is not drawn.
    if (w < 0 || h < 0 || w + 1 > maxImageWidth || h + 1 > maxImageHeight || alpha <= 0) {
        return {};
    }
    return Layer{&shapeOf(w, h, radius), x1, y1, border, fill, alpha};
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


void resetPanelChange() {
    for (std::vector<Span>& spans : rowSpans) {
        spans = {};
    }
    rowEdges = {};
    rowChange = {};
}

}  // namespace noosle
