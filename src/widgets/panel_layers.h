// A panel's layers as rows of spans, shared by its drawing and by the frame's search for what changed.
#pragma once

#include <array>
#include <vector>

#include "platform/page_steps.h"
#include "platform/raster.h"
#include "widgets/panel.h"
#include "widgets/panel_shape.h"

namespace noosle {

// A box as drawPanel would blend it, from (left, top) to (left + w, top + h); no shape when drawPanel would
// draw nothing. A box at least twice its radius wide and high reads the rows of its corners' shape, its
// middle row and column repeated (as its own shape would hold them): a panel that swings is a new size every
// frame, and its rows need not be made again.
struct Layer {
    const Shape* shape = nullptr;
    int left = 0, top = 0;
    int w = 0, h = 0;
    Colour border = keyColour, fill = keyColour;
    int alpha = 0;
    // Page rows middleTop .. middleEnd - 1 are alike (between the corners); every other row is its own.
    int middleTop = 0, middleEnd = 0;
    bool stretched = false;  // shape is the corners' shape, stretched by w and h
};

Layer layerOf(PanelShapes& shapes, int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha);

// One page row's visible spans of a layer, clipped, in page columns; end exclusive.
struct Span {
    int start, end;
    Colour colour;
    bool operator==(const Span&) const = default;
};

void spansOf(const Layer& layer, int pageY, const Clip& clip, std::vector<Span>& spans);

// The first page row after y whose row of the layer may differ from row y.
int nextRowClass(const Layer& layer, int y);

// The spans of a layer's rows walked down a clip: rows between the corners are alike, so their spans are
// made once. begin() before each walk.
class LayerRows {
public:
    void begin(const Layer& layer, const Clip& clip);
    const std::vector<Span>& at(int pageY);
    // Blocks of rows alike within the clip (also along a curve where it is steep): whether row pageY's spans
    // differ from those held, and hold() them.
    bool differsAt(int pageY) { return !(at(pageY) == held_); }
    void hold() { held_ = spans; }
    const std::vector<Span>& held() const { return held_; }
    void clear();

private:
    const Layer* layer = nullptr;
    Clip clip;
    int rowClass = -2;
    std::vector<Span> spans;
    std::vector<Span> held_;
};

// A clip a panel is painted within, row by row: the block of rows alike within it that waits to be blended
// (from row top, with these spans of each layer).
struct ClipBlock {
    Clip clip;
    int top = 0;
    bool holding = false;
    std::vector<Span> lower, upper;  // held
    std::vector<Span> lowerNow, upperNow;
};

// What drawing panels keeps from call to call: the shapes made, and the spans of the two layers being blended
// (kept so a frame does not make them again for every panel).
struct PanelPainting {
    PanelShapes shapes;
    LayerRows lowerRows;
    LayerRows upperRows;
    std::vector<ClipBlock> blocks;  // one for each clip a panel meets, the rest kept for their buffers
    std::vector<std::size_t> active;
    std::vector<Span> lowerRow, upperRow;
};

// A panel's shadow and body as a step of the frame.
struct ShadowAndBody {
    int x1, y1, x2, y2, radius;
    PanelLook look;
    PanelPainting* painting;
    bool operator==(const ShadowAndBody&) const = default;
};

// The panel's shadow, then its body, as the layers blended over each other.
std::array<Layer, 2> shadowAndBodyLayers(const ShadowAndBody& p);

// Marks, in rows y1 .. y2 - 1, where the panel now leaves pixels other than the panel before, both in the
// same look: each blends a pixel by the colours of its shadow and its body there alone.
void markPanelChange(const ShadowAndBody& now, const ShadowAndBody& before, int y1, int y2, Damage& damage);

}  // namespace noosle
