#include "platform/web_pointer.h"

namespace noosle {

void PointerQueue::add(const PointerEvent& event) {
    // Moves between two changes of the buttons only matter by their last place.
    if (event.change == PointerChange::Move && !events.empty() && events.back().change == PointerChange::Move) {
        events.back() = event;
        return;
    }
    if (events.size() >= maxWaiting) {
        return;  // a frame has not run for a long while (a hidden tab): the newest presses wait their turn
    }
    events.push_back(event);
}

MouseReading PointerQueue::take() {
    while (!events.empty()) {
        const PointerEvent event = events.front();
        events.pop_front();
        x = event.x;
        y = event.y;
        if (event.change == PointerChange::Press) {
            held |= event.button;
            break;
        }
        if (event.change == PointerChange::Release) {
            held &= ~event.button;
            break;
        }
        if (event.change == PointerChange::Leave) {
            x = -1;
            y = -1;
        }
    }
    if (x < 0 || y < 0) {
        return MouseReading{};
    }
    return MouseReading{x, y, 0, held};
}

void PointerQueue::dropHeld() {
    events.clear();
    held = 0;
}

}  // namespace noosle
