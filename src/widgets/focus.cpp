/*
 * Gives widgets one view of pointer and keyboard input, and draws the ring around the focused one.
 * widgetInput keeps no state: it combines the frame's pointer with the focus for one widget at a
 * time. drawFocusFrame hands the ring to the page as a step, with its geometry and the function
 * that paints it.
 */
#include "widgets/focus.h"

#include <algorithm>

#include "draw/frame_state.h"
#include "platform/page_steps.h"

namespace noosle {

WidgetInput widgetInput(const FrameInput& frame, const KeyboardFocus& focus, FocusGroup group, int index,
                        bool pointerOver) {
    const bool focused = focus.target == FocusTarget{group, index};
    if (focused && focus.pressed) {
        return {true, true, true, true, true};
    }
    const PointerState& pointer = frame.pointer();
    // Focus alone lights a widget, but presses and releases still need the pointer over it.
    return {pointerOver || focused, pointerOver, pointer.leftWentDown(), pointer.noneHeld(), focused};
}

namespace {

constexpr int frameGap = 2;    // between the picture and the ring
constexpr int frameWidth = 2;

// Whether a pixel's centre lies inside a rectangle whose corners are rounded by radius.
bool insideRounded(int px, int py, int x1, int y1, int x2, int y2, int radius) {
    // Clamps the pixel to the rectangle shrunk by radius, so the distance is 0 in the middle and
    // grows only towards edges and corners.
    const int cx = px < x1 + radius ? x1 + radius : (px > x2 - radius ? x2 - radius : px);
    const int cy = py < y1 + radius ? y1 + radius : (py > y2 - radius ? y2 - radius : py);
    const int dx = px - cx;
    const int dy = py - cy;
    // Compares the distance with radius + 0.5 in whole numbers: for radius 2, an offset of (2, 1)
    // gives 20 <= 25 and is inside, (2, 2) gives 32 and is outside.
    return px >= x1 && px <= x2 && py >= y1 && py <= y2 && 4 * (dx * dx + dy * dy) <= (2 * radius + 1) * (2 * radius + 1);
}

// The frame as a step of the frame's drawing: its corners, both included, and its radius.
struct FocusFrame {
    int x1, y1, x2, y2, radius;
    bool operator==(const FocusFrame&) const = default;
};

void paintFocusFrame(const FocusFrame& f) {
    const int x1 = f.x1;
    const int y1 = f.y1;
    const int x2 = f.x2;
    const int y2 = f.y2;
    const int radius = f.radius;
    const int inner = std::max(radius - frameWidth, 0);
    for (int py = y1; py <= y2; ++py) {
        for (int px = x1; px <= x2; ++px) {
            if (insideRounded(px, py, x1, y1, x2, y2, radius) &&
                !insideRounded(px, py, x1 + frameWidth, y1 + frameWidth, x2 - frameWidth, y2 - frameWidth, inner)) {
                setPixel(px, py, focusFrameColour);
            }
        }
    }
}

}  // namespace

void drawFocusFrame(int x, int y, int width, int height, int radius) {
    // Corners are included, hence the - 1: x 10 and width 150 give x1 = 8 and x2 = 161.
    const FocusFrame f{x - frameGap, y - frameGap, x + width - 1 + frameGap, y + height - 1 + frameGap, radius};
    // The far edges are passed as one past the last pixel, widened first so that the + 1 cannot
    // overflow an int.
    pageStep(onPage(f.x1, f.y1, static_cast<long long>(f.x2) + 1, static_cast<long long>(f.y2) + 1), f,
             paintFocusFrame);
}

}  // namespace noosle
