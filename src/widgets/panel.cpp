#include "widgets/panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/frame_state.h"
#include "draw/font.h"
#include "draw/text.h"
#include "platform/backdrop.h"
#include "platform/blend_pair.h"
#include "platform/page_steps.h"
#include "widgets/menu.h"
#include "widgets/panel_layers.h"
#include "widgets/panel_shape.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {


constexpr int menuShadowAlpha = 50;
constexpr int menuBodyAlpha = 100;
constexpr int morphStep = 3;
constexpr int morphFields = 23;  // on purpose all the fields morphMenuPanel moves: settled when every one arrived


void swingEdge(int& edge, int& step, int low, int high) {
    edge += step;
    if (edge < low || edge > high) {
        step = -step;
    }
}

// Where both layers cover a pixel it is blended with the lower, then the upper, in one pass; elsewhere
// with the one that covers it: paint(from, to, first, firstAlpha, second, secondAlpha) for each stretch,
// left to right. The pixels come out as two drawPanel calls leave them.
template <class Paint>
void forEachStretch(const std::vector<Span>& lower, int lowerAlpha, const std::vector<Span>& upper, int upperAlpha,
                    Paint paint) {
    constexpr int none = 1 << 30;
    std::size_t i = 0;
    std::size_t j = 0;
    int done = 0;
    while (i < lower.size() || j < upper.size()) {
        const int a = i < lower.size() ? std::max(lower[i].start, done) : none;
        const int b = j < upper.size() ? std::max(upper[j].start, done) : none;
        if (a < b) {
            const int end = std::min(lower[i].end, b);
            paint(a, end, lower[i].colour, lowerAlpha, keyColour, 0);
            done = end;
        } else if (b < a) {
            const int end = std::min(upper[j].end, a);
            paint(b, end, upper[j].colour, upperAlpha, keyColour, 0);
            done = end;
        } else {
            const int end = std::min(lower[i].end, upper[j].end);
            paint(a, end, lower[i].colour, lowerAlpha, upper[j].colour, upperAlpha);
            done = end;
        }
        i += i < lower.size() && lower[i].end <= done ? 1 : 0;
        j += j < upper.size() && upper[j].end <= done ? 1 : 0;
    }
}

// The page box two layers may touch within the clip, both corners included; empty (x1 > x2) when neither
// draws there.
struct Box {
    int x1 = pageWidth, y1 = pageHeight, x2 = -1, y2 = -1;
};

Box boxOf(const Layer& lower, const Layer& upper, const Clip& clip) {
    Box box;
    for (const Layer* l : {&lower, &upper}) {
        if (l->shape != nullptr) {
            box.x1 = std::min(box.x1, l->left);
            box.y1 = std::min(box.y1, l->top);
            box.x2 = std::max(box.x2, l->left + l->w);
            box.y2 = std::max(box.y2, l->top + l->h);
        }
    }
    box.x1 = std::max(box.x1, clip.x1);
    box.y1 = std::max(box.y1, clip.y1);
    box.x2 = std::min(box.x2, clip.x2 - 1);
    box.y2 = std::min(box.y2, clip.y2 - 1);
    return box;
}

// The few pairs of colours a panel's stretches blend with, each pair's weights made when first asked for.
class BlendPairs {
public:
    void blend(Colour first, int firstAlpha, Colour second, int secondAlpha, Colour* topLeft, int stride, int width,
               int height) {
        if (width <= 0 || height <= 0) {
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (pairs[i]->is(first, firstAlpha, second, secondAlpha)) {
                pairs[i]->blendBlock(topLeft, stride, width, height);
                return;
            }
        }
        const BlendPair pair(first, firstAlpha, second, secondAlpha);
        if (count < pairs.size()) {
            pairs[count++] = pair;
        }
        pair.blendBlock(topLeft, stride, width, height);
    }

private:
    // Shadow's border or fill or none, under the body's border or fill or none.
    std::array<std::optional<BlendPair>, 9> pairs;
    std::size_t count = 0;
};

void blendLayers(PanelPainting& painting, const Layer& lower, const Layer& upper) {
    LayerRows& lowerRows = painting.lowerRows;
    LayerRows& upperRows = painting.upperRows;
    const Clip& clip = workClip();
    const Box box = boxOf(lower, upper, clip);
    if (box.x1 > box.x2 || box.y1 > box.y2) {
        return;
    }
    lowerRows.begin(lower, clip);
    upperRows.begin(upper, clip);
    // Asked before the page is taken: taking it counts as a use, and lays the backdrop's rows.
    if (backdropUntouched(box.x1, box.y1, box.x2, box.y2)) {
        for (int y = box.y1; y <= box.y2; ++y) {
            BackdropRow row = beginBackdropRow(y);
            forEachStretch(lowerRows.at(y), lower.alpha, upperRows.at(y), upper.alpha,
                           [&](int from, int to, Colour first, int firstAlpha, Colour second, int secondAlpha) {
                               blendBackdropSpan(row, from, to, first, firstAlpha, second, secondAlpha);
                           });
            endBackdropRow(row);
        }
        noteBackdropBlended(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    // Rows alike in both layers within the clip (between the corners, and down a curve where it is steep) are
    // blended as blocks, a stretch at a time, with the weights of each pair of colours made once.
    Image& page = workPage();
    const int lastRow = std::min(box.y2, page.height - 1);
    BlendPairs pairs;
    int blockTop = box.y1;
    const auto paintBlock = [&](int blockEnd) {
        Colour* row = &page.pixels[static_cast<std::size_t>(blockTop) * page.width];
        forEachStretch(lowerRows.held(), lower.alpha, upperRows.held(), upper.alpha,
                       [&](int from, int to, Colour first, int firstAlpha, Colour second, int secondAlpha) {
                           pairs.blend(first, firstAlpha, second, secondAlpha, row + from, page.width, to - from,
                                       blockEnd - blockTop);
                       });
    };
    for (int y = box.y1; y <= lastRow;) {
        const int end = std::min({lastRow + 1, nextRowClass(lower, y), nextRowClass(upper, y)});
        const bool lowerDiffers = lowerRows.differsAt(y);
        if (upperRows.differsAt(y) || lowerDiffers) {
            paintBlock(y);
            blockTop = y;
            lowerRows.hold();
            upperRows.hold();
        }
        y = end;
    }
    paintBlock(lastRow + 1);
}

// The spans of row that lie within the clip's columns.
void clipSpans(const std::vector<Span>& row, const Clip& clip, std::vector<Span>& out) {
    out.clear();
    for (const Span& s : row) {
        const int x1 = std::max(s.start, clip.x1);
        const int x2 = std::min(s.end, clip.x2);
        if (x1 < x2) {
            out.push_back(Span{x1, x2, s.colour});
        }
    }
}

// The two layers blended within each of the disjoint clips, the rows walked once: each row's spans are made
// once for all the clips that take it in, and within each clip rows alike (a straight edge, a steep curve)
// are blended as one block, as blendLayers does within one clip.
void blendLayersWithin(PanelPainting& painting, const Layer& lower, const Layer& upper, const std::vector<Clip>& clips) {
    const Box box = boxOf(lower, upper, wholePage);
    if (box.x1 > box.x2 || box.y1 > box.y2) {
        return;
    }
    std::vector<ClipBlock>& blocks = painting.blocks;
    std::size_t count = 0;
    for (const Clip& c : clips) {
        const Clip part{std::max(c.x1, box.x1), std::max(c.y1, box.y1), std::min(c.x2, box.x2 + 1),
                        std::min(c.y2, box.y2 + 1)};
        if (part.x1 < part.x2 && part.y1 < part.y2) {
            if (count == blocks.size()) {
                blocks.emplace_back();
            }
            blocks[count].clip = part;
            blocks[count].holding = false;
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    std::sort(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count),
              [](const ClipBlock& a, const ClipBlock& b) { return a.clip.y1 < b.clip.y1; });
    Image& page = workPage();
    BlendPairs pairs;
    const auto blendHeld = [&](ClipBlock& b, int end) {
        if (!b.holding) {
            return;
        }
        Colour* row = &page.pixels[static_cast<std::size_t>(b.top) * page.width];
        forEachStretch(b.lower, lower.alpha, b.upper, upper.alpha,
                       [&](int from, int to, Colour first, int firstAlpha, Colour second, int secondAlpha) {
                           pairs.blend(first, firstAlpha, second, secondAlpha, row + from, page.width, to - from,
                                       end - b.top);
                       });
        b.holding = false;
    };
    const Clip rows{box.x1, 0, box.x2 + 1, pageHeight};
    std::vector<std::size_t>& active = painting.active;
    active.clear();
    std::size_t next = 0;
    int y = blocks[0].clip.y1;
    while (next < count || !active.empty()) {
        while (next < count && blocks[next].clip.y1 <= y) {
            active.push_back(next++);
        }
        if (active.empty()) {
            y = blocks[next].clip.y1;
            continue;
        }
        // Rows y .. end - 1 are alike in both layers, and the same clips take them in.
        int end = std::min(nextRowClass(lower, y), nextRowClass(upper, y));
        if (next < count) {
            end = std::min(end, blocks[next].clip.y1);
        }
        for (const std::size_t i : active) {
            end = std::min(end, blocks[i].clip.y2);
        }
        spansOf(lower, y, rows, painting.lowerRow);
        spansOf(upper, y, rows, painting.upperRow);
        for (const std::size_t i : active) {
            ClipBlock& b = blocks[i];
            clipSpans(painting.lowerRow, b.clip, b.lowerNow);
            clipSpans(painting.upperRow, b.clip, b.upperNow);
            if (!b.holding || !(b.lowerNow == b.lower) || !(b.upperNow == b.upper)) {
                blendHeld(b, y);
                std::swap(b.lower, b.lowerNow);
                std::swap(b.upper, b.upperNow);
                b.top = y;
                b.holding = true;
            }
        }
        y = end;
        std::erase_if(active, [&](std::size_t i) {
            if (blocks[i].clip.y2 > y) {
                return false;
            }
            blendHeld(blocks[i], y);
            return true;
        });
    }
}

void paintShadowAndBody(const ShadowAndBody& p) {
    constexpr int o = panelShadowOffset;
    const PanelLook& look = p.look;
    blendLayers(*p.painting,
                layerOf(p.painting->shapes, p.x1 + o, p.y1 + o, p.x2 + o, p.y2 + o, p.radius, look.shadowBorder,
                        shadowColour,
                        look.shadowAlpha),
                layerOf(p.painting->shapes, p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour, panelFillColour,
                        look.bodyAlpha));
}

// A panel that moved or changed its corners in the same look changes only where its outlines were and are:
// inside both, every pixel is blended as before.
class PanelStep : public StepOf<ShadowAndBody> {
public:
    using StepOf<ShadowAndBody>::StepOf;
    void paintWithin(const std::vector<Clip>& clips) const override {
        constexpr int o = panelShadowOffset;
        const ShadowAndBody& p = values;
        const PanelLook& look = p.look;
        blendLayersWithin(*p.painting,
                          layerOf(p.painting->shapes, p.x1 + o, p.y1 + o, p.x2 + o, p.y2 + o, p.radius,
                                  look.shadowBorder, shadowColour, look.shadowAlpha),
                          layerOf(p.painting->shapes, p.x1, p.y1, p.x2, p.y2, p.radius, panelBorderColour,
                                  panelFillColour, look.bodyAlpha),
                          clips);
    }
    bool markChangeFrom(const PageStep& older, Damage& damage) const override {
        const auto* o = dynamic_cast<const PanelStep*>(&older);
        if (o == nullptr || !(o->values.look == values.look) || o->values.painting != values.painting) {
            return false;
        }
        markPanelChange(values, o->values, std::min(box.y1, o->box.y1), std::max(box.y2, o->box.y2), damage);
        return true;
    }
};

void drawShadowAndBody(PanelPainting& painting, const Panel& p, const PanelLook& look) {
    constexpr int o = panelShadowOffset;
    const Clip box = onPage(p.x1, p.y1, static_cast<long long>(p.x2) + o + 1, static_cast<long long>(p.y2) + o + 1);
    pageStep<ShadowAndBody, PanelStep>(box, ShadowAndBody{p.x1, p.y1, p.x2, p.y2, p.radius, look, &painting}, paintShadowAndBody);
}

// A box of drawPanel as a step of the frame.
struct PanelBox {
    int x1, y1, x2, y2, radius;
    Colour border, fill;
    int alpha;
    PanelShapes* shapes;
    bool operator==(const PanelBox&) const = default;
};

void paintPanelBox(const PanelBox& b) {
    const Layer layer = layerOf(*b.shapes, b.x1, b.y1, b.x2, b.y2, b.radius, b.border, b.fill, b.alpha);
    if (layer.shape == nullptr) {
        return;
    }
    Image& page = workPage();
    const Clip& clip = workClip();
    // A box is small, and painted only where the frame changed: its rows need no scratch kept between frames.
    LayerRows rows;
    rows.begin(layer, clip);
    for (int y = std::max(clip.y1, layer.top); y < std::min(clip.y2, layer.top + layer.h + 1); ++y) {
        Colour* row = &page.pixels[static_cast<std::size_t>(y) * page.width];
        for (const Span& span : rows.at(y)) {
            blendSpan(row + span.start, span.end - span.start, span.colour, b.alpha);
        }
    }
}

int morphField(int& value, int goal) { return stepToward(value, goal, morphStep); }

void morphMenuPanel(Panels& panels) {
    Panel& c = panels.current;
    const Panel& t = panels.target;
    int& panelSettled = panels.settled;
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

void drawPanel(PanelShapes& shapes, int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill,
               int alpha) {
    const Clip box = onPage(x1, y1, static_cast<long long>(x2) + 1, static_cast<long long>(y2) + 1);
    pageStep(box, PanelBox{x1, y1, x2, y2, radius, border, fill, alpha, &shapes}, paintPanelBox);
}

void swingPanel(Panel& p) {
    swingEdge(p.x1, p.stepX1, p.x1Min, p.x1Max);
    swingEdge(p.x2, p.stepX2, p.x2Min, p.x2Max);
    swingEdge(p.y1, p.stepY1, p.y1Min, p.y1Max);
    swingEdge(p.y2, p.stepY2, p.y2Min, p.y2Max);
}

void pulsePanel(Panel& p) { swingEdge(p.radius, p.radiusStep, p.radiusMin, p.radiusMax); }

PanelLook animatedPanelLook(const Panel& panel, int textLevel) {
    if (panel.fade == 0) {
        return PanelLook{halfToEven(textLevel, 6), keyColour, halfToEven(textLevel, 3)};
    }
    return PanelLook{halfToEven(panel.fade, 2), shadowColour, panel.fade};
}

PanelLook menuPanelLook() { return PanelLook{menuShadowAlpha, keyColour, menuBodyAlpha}; }

void drawAnimatedPanel(Panels& panels, Panel& panel, int textLevel) {
    drawShadowAndBody(panels.painting, panel, animatedPanelLook(panel, textLevel));
    if (!panels.still) {
        swingPanel(panel);
        pulsePanel(panel);
    }
}

void drawMenuPanel(Panels& panels, std::string_view title, const Font& titleFont, Colour titleColour) {
    drawShadowAndBody(panels.painting, panels.current, menuPanelLook());
    if (panels.settled < morphFields) {
        morphMenuPanel(panels);
    }
    if (!panels.still) {
        swingPanel(panels.current);
    }
    if (panels.settled == morphFields && !panels.still) {
        pulsePanel(panels.current);
    }
    const Panel& p = panels.current;
    drawTextCentered(titleFont, p.x1, p.x2 + textWidth(titleFont, title) % 2, p.titleY, p.titleY, title, titleColour,
                     keyColour);
}

}  // namespace noosle
