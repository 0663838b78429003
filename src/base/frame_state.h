// This frame's input and the shell's animation state, shared by every screen.
#pragma once

#include <string>

#include "platform/raster.h"

namespace noosle {

struct MouseState {
    int x = 0;
    int y = 0;
    int previousButtons = 0;  // the button state when it last changed
    int buttons = 0;          // this frame's state, bit 0 = left
    int click = 0;            // 1 in the frame the state changed with the left button down
};

extern MouseState mouse;
extern std::string currentKey;
extern int titleImageY;
extern int textLevel;
extern int pictureLevel;
extern Colour textColour;

constexpr char escapeKey = 27;
constexpr char enterKey = 13;
constexpr char backspaceKey = 8;

// The grey that text takes at a fade level.
constexpr Colour greyOf(int level) {
    const auto v = static_cast<Colour>(level & 0xFF);
    return (v << 16) | (v << 8) | v;
}

// The fade levels and the title's height are written only here. Each fade step gives the text the colour of
// the level before the step, so the text lags the pictures by one frame.
void fadeInStep();
void fadeOutStep();
void startTextFade(int level);  // a new screen's text fades in from here
void placeTitle(int y);
void lowerTitleTo(int y);  // a pixel down, unless already there
void raiseTitleTo(int y);  // a pixel up, unless already there

void pollMouse();
void resetFrameState();

// A screen asks for the shutdown; the current frame is then not shown any more.
void requestShutdown();
bool shutdownRequested();

// Blend levels while a screen flies in and out.
constexpr int fadeStep = 5;
constexpr int fadeTop = 250;
constexpr int textFadeFloor = 128;
constexpr int pictureFadeFloor = 10;

}  // namespace noosle
