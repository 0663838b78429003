// Translucent rounded boxes, and the animated panels that swing and pulse.
#pragma once

#include <string_view>

#include "platform/raster.h"

namespace noosle {

struct Panel {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int titleY = 0;
    int x1Max = 0, x2Max = 0, y1Max = 0, y2Max = 0;
    int x1Min = 0, x2Min = 0, y1Min = 0, y2Min = 0;
    int swingX = 0, swingY = 0;
    int stepX1 = 0, stepX2 = 0, stepY1 = 0, stepY2 = 0;
    int radius = 0;
    int radiusStep = 0;
    int radiusMin = 0, radiusMax = 0;
    int fade = 0;
};

constexpr Colour panelBorderColour = 0xFFFFFF;
constexpr Colour panelFillColour = 0x7878FF;
constexpr Colour shadowColour = 0x323232;
constexpr Colour buttonShadowColour = 0x320032;

struct PanelShapes;
void drawPanel(PanelShapes& shapes, int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha);

// A panel is its shadow, panelShadowOffset down and right, and its body over it, blended in one pass as if
// drawPanel had drawn the shadow and then the body.
constexpr int panelShadowOffset = 8;
struct PanelLook {
    int shadowAlpha;
    Colour shadowBorder;
    int bodyAlpha;
    bool operator==(const PanelLook&) const = default;
};
PanelLook animatedPanelLook(const Panel& panel, int textLevel);  // by its fade, or while 0 by the texts' fade level
PanelLook menuPanelLook();
// The panel drawn, then swung and pulsed unless the panels stand still.
struct Panels;
void drawAnimatedPanel(Panels& panels, Panel& panel, int textLevel);
void swingPanel(Panel& panel);
void pulsePanel(Panel& panel);
struct Font;
// The menu panel's draw, morph, swing, pulse and title.
void drawMenuPanel(Panels& panels, std::string_view title, const Font& titleFont, Colour titleColour);

}  // namespace noosle
