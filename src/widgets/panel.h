// Translucent rounded boxes, and the animated panels that swing and pulse.
#pragma once

#include <string_view>

#include "platform/raster.h"

namespace noosle {

// Where a panel's body stands in a frame, as drawn.
struct PanelOutline {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int radius = 0;
};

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
    // The outline this frame shows: the panel as it stood before this frame's swing, pulse and morph, which
    // show from the next frame.
    PanelOutline shown;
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
// A frame of an animated panel: it shows where it stands, and swings and pulses for the next frame unless the
// panels stand still.
void animatePanel(Panel& panel, bool still);
struct PanelPainting;
void drawAnimatedPanel(PanelPainting& painting, const Panel& panel, int textLevel);
void swingPanel(Panel& panel);
void pulsePanel(Panel& panel);
// A frame of the menu panel: it shows where it stands, and morphs toward its target, swings and pulses for
// the next frame. Its title stands where the panel goes: it is drawn at the morphed place.
struct Panels;
void animateMenuPanel(Panels& panels);
struct Font;
void drawMenuPanel(const Panels& panels, PanelPainting& painting, std::string_view title, const Font& titleFont,
                   Colour titleColour);

}  // namespace noosle
