// This frame's input and the shell's animation state, shared by every screen.
#pragma once

#include "platform/key_press.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace noosle {

// The pointer as this frame reads it: where it is, which buttons are held and whether the left button went
// down in this very frame.
struct PointerState {
    int x = 0;
    int y = 0;
    int previousButtons = 0;  // the button state when it last changed
    int buttons = 0;          // this frame's state, bit 0 = left; -1 while the pointer is outside
    int click = 0;            // the buttons in the frame their state changed; only bit 0 once the left is down

    bool leftWentDown() const { return (click & 1) != 0; }
    bool noneHeld() const { return buttons == 0; }
    bool inside(int x1, int y1, int x2, int y2) const { return x >= x1 && y >= y1 && x <= x2 && y <= y2; }
};

// What the player did in this frame: the pointer, and at most one key. The key belongs to whoever handles
// it first: a handler that acts on it takes it, and those after see no key.
class FrameInput {
public:
    // The frame's readings from the front end: the pointer's and the key waiting first.
    void read(const MouseReading& reading, KeyPress key);
    const PointerState& pointer() const { return pointerState; }
    const KeyPress& key() const { return pending; }
    void takeKey() { pending = {}; }

private:
    PointerState pointerState;
    KeyPress pending;
};

// The grey that text takes at a fade level.
constexpr Colour greyOf(int level) {
    const auto v = static_cast<Colour>(level & 0xFF);
    return (v << 16) | (v << 8) | v;
}

// How the screens look as they fly in and out: the fade levels of texts and pictures, the texts' grey and the
// title's height. They change only through the steps below. Each fade step gives the text the colour of the
// level before the step, so the text lags the pictures by one frame.
class Looks {
public:
    int titleY() const { return title; }
    // Where the title stands in this frame's picture: as the frame began, before its move.
    int shownTitleY() const { return shownTitle; }
    int textLevel() const { return text; }
    int pictureLevel() const { return picture; }
    Colour textColour() const { return colour; }

    void fadeInStep();
    void fadeOutStep();
    void beginFrame() { shownTitle = title; }
    void startTextFade();  // a new screen's text fades in from the floor
    void placeTitle(int y);
    void lowerTitleTo(int y);  // a pixel down, unless already there
    void raiseTitleTo(int y);  // a pixel up, unless already there

private:
    int title = 40;
    int shownTitle = 40;
    int text = 0;
    int picture = 0;
    Colour colour = 0;
};

// Blend levels while a screen flies in and out.
constexpr int fadeStep = 5;
constexpr int fadeTop = 250;
constexpr int textFadeFloor = 128;
constexpr int pictureFadeFloor = 10;

}  // namespace noosle
