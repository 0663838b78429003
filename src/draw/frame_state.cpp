/*
 * Turns the front end's readings into one frame's input and moves the screens' fades and title a
 * step per call. Both keep their state between calls.
 */
#include "draw/frame_state.h"

#include "platform/platform.h"

namespace noosle {

void FrameInput::read(const MouseReading& reading, KeyPress key) {
    PointerState& p = pointerState;
    p.x = reading.x;
    p.y = reading.y;
    p.buttons = reading.buttons;
    p.click = p.buttons;
    // A click lasts one frame: buttons still held match previousButtons at the next read and give
    // 0.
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

void Looks::fadeInStep() {
    colour = greyOf(text);
    // Tested before the step: from 128 the text stops at 253, still within greyOf's byte.
    if (text < fadeTop) {
        text += fadeStep;
    }
    if (picture < fadeTop) {
        picture += fadeStep;
    }
}

void Looks::fadeOutStep() {
    colour = greyOf(text);
    if (text > textFadeFloor) {
        text -= fadeStep;
    }
    if (picture > pictureFadeFloor) {
        picture -= fadeStep;
    }
}

void Looks::startTextFade() { text = textFadeFloor; }

void Looks::placeTitle(int y) { title = y; }

void Looks::lowerTitleTo(int y) {
    if (title < y) {
        ++title;
    }
}

void Looks::raiseTitleTo(int y) {
    if (title > y) {
        --title;
    }
}

}  // namespace noosle
