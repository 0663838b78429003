// The browser's pointer (mouse or finger) as the frames read it. The page reports every move, press and
// release as it happens; a frame takes them in order up to the first change of the buttons, so that each press
// and each release reaches a frame of its own, where it was made, however quickly they followed each other.
// Pure, without the browser.
#pragma once

#include <cstddef>
#include <deque>

#include "platform/platform.h"

namespace noosle {

enum class PointerChange { Move, Press, Release, Leave };

struct PointerEvent {
    PointerChange change = PointerChange::Move;
    int x = -1;  // page pixels; -1 off the page
    int y = -1;
    int button = 1;  // the bit of the button pressed or released (1: left, 2: right, 4: middle)
};

class PointerQueue {
public:
    void add(const PointerEvent& event);
    // This frame's reading: the pointer where the events taken leave it, all -1 off the page.
    MouseReading take();
    // The window lost the keyboard and pointer (another tab, another program): nothing stays held.
    void dropHeld();
    bool empty() const { return events.empty(); }

private:
    static constexpr std::size_t maxWaiting = 256;  // far more than a player makes between two frames

    std::deque<PointerEvent> events;
    int x = -1;
    int y = -1;
    int held = 0;
};

}  // namespace noosle
