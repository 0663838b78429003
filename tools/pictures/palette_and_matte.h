// The colours the pictures share, and the opaque colours their edges are smoothed against:
// what actually lies under each picture in the game (the background, or a panel over it).
#pragma once

#include "pictures/canvas.h"

namespace noosle::tools {

// The game's fixed panel look.
constexpr Colour panelBody = 0x7878FF;
constexpr int menuPanelAlpha = 100;
constexpr int playPanelAlpha = 84;  // a play-screen panel at full text level

namespace palette {
constexpr Rgb outline = rgb(0x22163A);
constexpr Rgb buttonTop = rgb(0x5E4CC8);
constexpr Rgb buttonBottom = rgb(0x2C2170);
constexpr Rgb buttonRim = rgb(0xC4BCFF);
constexpr Rgb usedCover = rgb(0x1C1638);
}  // namespace palette

// The background pixel under a picture placed at (atX, atY).
Matte backgroundMatte(const Image& background, int atX, int atY);
// A panel blended over the background, as under a picture placed at (atX, atY).
Matte panelMatte(const Image& background, int atX, int atY, int alpha);
// The mean colour of a panel over the background in a region, for pictures drawn in many places.
Rgb meanPanelColour(const Image& background, int x1, int y1, int x2, int y2, int alpha);

}  // namespace noosle::tools
