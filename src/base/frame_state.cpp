/*
 * Keeps the fade levels, text colour, title height and shutdown flag as shared state that small
 * step functions move, and turns raw mouse readings into single clicks. Each step call moves a
 * value by one notch, so the caller's frame rate sets the speed.
 */
#include "base/frame_state.h"

#include "platform/platform.h"

namespace noosle {

int titleImageY = 40;
int textLevel = 0;
int pictureLevel = 0;
Colour textColour = 0;

void FrameInput::read(const MouseReading& reading, KeyPress key) {
    PointerState& p = pointerState;
    p.x = reading.x;
    p.y = reading.y;
    p.buttons = reading.buttons;
    p.click = p.buttons;
    // An unchanged state gives no click, so a held button counts once: readings 0, 1, 1 give
    // clicks 0, 1, 0. A change to 3 gives 1, since bit 0 masks the others.
    if (p.click == p.previousButtons) {
        p.click = 0;
    } else {
        p.previousButtons = p.click;
        if (p.previousButtons & 1) {
            p.click &= 1;
        }
    }
    pending = key;
}

namespace {

bool shutdownAsked = false;

}  // namespace

void fadeInStep() {
    textColour = greyOf(textLevel);
    if (textLevel < fadeTop) {
        textLevel += fadeStep;
    }
    if (pictureLevel < fadeTop) {
        pictureLevel += fadeStep;
    }
}

void fadeOutStep() {
    textColour = greyOf(textLevel);
    // From 250 the text passes 130 and stops at 125, one step under its floor of 128.
    if (textLevel > textFadeFloor) {
        textLevel -= fadeStep;
    }
    if (pictureLevel > pictureFadeFloor) {
        pictureLevel -= fadeStep;
    }
}

void startTextFade(int level) { textLevel = level; }

void placeTitle(int y) { titleImageY = y; }

void lowerTitleTo(int y) {
    if (titleImageY < y) {
        ++titleImageY;
    }
}

void raiseTitleTo(int y) {
    if (titleImageY > y) {
        --titleImageY;
    }
}

void requestShutdown() { shutdownAsked = true; }

bool shutdownRequested() { return shutdownAsked; }

void resetFrameState() {
    shutdownAsked = false;
    titleImageY = 40;
    textLevel = 0;
    pictureLevel = 0;
    textColour = 0;
}

}  // namespace noosle
