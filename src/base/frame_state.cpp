#include "base/frame_state.h"

#include "platform/platform.h"

namespace noosle {

MouseState mouse;
std::string currentKey;
int titleImageY = 40;
int textLevel = 0;
int pictureLevel = 0;
Colour textColour = 0;

void pollMouse() {
    const MouseReading reading = readMouse();
    mouse.x = reading.x;
    mouse.y = reading.y;
    mouse.buttons = reading.buttons;
    mouse.click = mouse.buttons;
    if (mouse.click == mouse.previousButtons) {
        mouse.click = 0;
    } else {
        mouse.previousButtons = mouse.click;
        if (mouse.previousButtons & 1) {
            mouse.click &= 1;
        }
    }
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
    mouse = MouseState{};
    currentKey.clear();
    titleImageY = 40;
    textLevel = 0;
    pictureLevel = 0;
    textColour = 0;
}

}  // namespace noosle
