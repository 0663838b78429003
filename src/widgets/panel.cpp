/*
 * Draws translucent boxes and shadowed panels as steps of the page, and moves the animated panels
 * from frame to frame. animatePanel and animateMenuPanel copy a panel's outline into shown before
 * they change it, and the panel's shadow and body are drawn from shown, so the animation has to
 * run before the draw in a frame. The draw functions hand pageStep a box, the values to paint and
 * a paint function; the pixels are blended in the paint functions, out of the layers built from
 * those values. The menu panel also morphs toward a target, and settled tells when its pulse may
 * start.
 */
#include "widgets/panel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "draw/frame_state.h"
#include "draw/font.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "widgets/menu.h"
#include "widgets/panel_blend.h"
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


// The edge is not clamped: with bounds 0 and 10, an edge at 9 stepping by 2 stands at 11 for a
// frame, its step turns to -2, and the next frame brings it back to 9.
void swingEdge(int& edge, int& step, int low, int high) {
    edge += step;
    if (edge < low || edge > high) {
        step = -step;
    }
}

PanelOutline outlineOf(const Panel& p) { return {p.x1, p.y1, p.x2, p.y2, p.radius}; }

void paintShadowAndBody(const ShadowAndBody& p) {
    const std::array<Layer, 2> layers = shadowAndBodyLayers(p);
    blendLayers(*p.painting, layers[0], layers[1]);
}

// A panel that moved or changed its corners in the same look changes only where its outlines were and are:
// inside both, every pixel is blended as before.
class PanelStep : public StepOf<ShadowAndBody> {
public:
    using StepOf<ShadowAndBody>::StepOf;
    // The clips must be disjoint: the layers are translucent, so a pixel blended twice would come
    // out too strong.
    void paintWithin(const std::vector<Clip>& clips) const override {
        const std::array<Layer, 2> layers = shadowAndBodyLayers(values);
        blendLayersWithin(*values.painting, layers[0], layers[1], clips);
    }
    bool markChangeFrom(const PageStep& older, Damage& damage) const override {
        const auto* o = dynamic_cast<const PanelStep*>(&older);
        // Paintings are compared by address. With another look the pixels inside both outlines
        // change too, so marking along the outlines would not be enough.
        if (o == nullptr || !(o->values.look == values.look) || o->values.painting != values.painting) {
            return false;
        }
        // The rows run over both boxes: a panel that moved from rows 100..300 to 102..302 has
        // 100..302 looked at, so the rows it left are repaired too.
        markPanelChange(values, o->values, std::min(box.y1, o->box.y1), std::max(box.y2, o->box.y2), damage);
        return true;
    }
};

void drawShadowAndBody(PanelPainting& painting, const PanelOutline& p, const PanelLook& look) {
    constexpr int o = panelShadowOffset;
    // Outline corners are inclusive and a clip's far edge is not, hence the + 1: x2 = 200 gives
    // 200 + 8 + 1 = 209. Widening first keeps the sum from overflowing int.
    const Clip box = onPage(p.x1, p.y1, static_cast<long long>(p.x2) + o + 1, static_cast<long long>(p.y2) + o + 1);
    // The step keeps the address of painting, not a copy, so painting must outlive the step.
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
    // The layer's last row is top + h itself, hence the + 1. The loop bounds rows alone; columns
    // are kept in by the clip given to begin.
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
    // The count starts afresh on each call, so it tells how many fields stand at their goals in
    // this frame.
    panelSettled = 0;
    // These 15 fields and the 8 bounds below make up morphFields. A field added here without
    // raising it would let the morph stop with one field still short, and a count of 24 would fail
    // the test that starts the pulse.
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
    // A fade of 0 does not hide the panel: both strengths then come from textLevel. Otherwise the
    // fade is itself the body's alpha.
    if (panel.fade == 0) {
        return PanelLook{halfToEven(textLevel, 6), keyColour, halfToEven(textLevel, 3)};
    }
    return PanelLook{halfToEven(panel.fade, 2), shadowColour, panel.fade};
}

PanelLook menuPanelLook() { return PanelLook{menuShadowAlpha, keyColour, menuBodyAlpha}; }

void animatePanel(Panel& panel, bool still) {
    panel.shown = outlineOf(panel);
    if (!still) {
        swingPanel(panel);
        pulsePanel(panel);
    }
}

void drawAnimatedPanel(PanelPainting& painting, const Panel& panel, int textLevel) {
    // The outline is the one kept by animatePanel, but the fade is read as it is now, so a changed
    // fade shows at once.
    drawShadowAndBody(painting, panel.shown, animatedPanelLook(panel, textLevel));
}

void animateMenuPanel(Panels& panels) {
    panels.current.shown = outlineOf(panels.current);
    // Once settled, the bounds stay put and the edges swing between them; a new target takes
    // effect only after settled is lowered again.
    if (panels.settled < morphFields) {
        morphMenuPanel(panels);
    }
    if (!panels.still) {
        swingPanel(panels.current);
    }
    // The pulse waits because the morph moves radius and radiusStep as well, and the two would
    // pull against each other. Tested after the morph, it can start in the very frame the last
    // field arrives.
    if (panels.settled == morphFields && !panels.still) {
        pulsePanel(panels.current);
    }
}

void drawMenuPanel(const Panels& panels, PanelPainting& painting, std::string_view title, const Font& titleFont,
                   Colour titleColour) {
    drawShadowAndBody(painting, panels.current.shown, menuPanelLook());
    const Panel& p = panels.current;
    // An odd title width moves the right bound by one: a width of 101 adds 1, a width of 100 adds
    // 0.
    drawTextCentered(titleFont, p.x1, p.x2 + textWidth(titleFont, title) % 2, p.titleY, p.titleY, title, titleColour,
                     keyColour);
}

}  // namespace noosle
