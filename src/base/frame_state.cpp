#include "base/frame_state.h"

#include "platform/platform.h"

namespace noosle {

MouseState mouse;
std::string currentKey;
int menuChoice = 0;
int previousChoice = 0;
int titleImageY = 40;
int leavingScreen = 0;
int widgetsHome = 0;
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

void requestShutdown() { shutdownAsked = true; }

bool shutdownRequested() { return shutdownAsked; }

void resetFrameState() {
    shutdownAsked = false;
    mouse = MouseState{};
    currentKey.clear();
    menuChoice = 0;
    previousChoice = 0;
    titleImageY = 40;
    leavingScreen = 0;
    widgetsHome = 0;
    textLevel = 0;
    pictureLevel = 0;
    textColour = 0;
}

}  // namespace noosle
