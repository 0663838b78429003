/*
 * Adds visibility changes to the events selected on a window and reads them back out of raw X
 * events.
 */
#include "platform/x11_visibility.h"

#ifdef NOOSLE_X11
#include <X11/Xlib.h>
#endif

namespace noosle {

#ifdef NOOSLE_X11

bool watchVisibility(void* display, unsigned long window) {
    auto* x = static_cast<Display*>(display);
    XWindowAttributes attributes{};
    if (x == nullptr || window == 0 || XGetWindowAttributes(x, window, &attributes) == 0) {
        return false;
    }
    // XSelectInput replaces this client's whole mask for the window, so the events already
    // selected are read first and kept; otherwise they would stop arriving.
    XSelectInput(x, window, attributes.your_event_mask | VisibilityChangeMask);
    XFlush(x);
    return true;
}

std::optional<bool> fullyCoveredBy(const void* xEvent, unsigned long window) {
    const auto* event = static_cast<const XEvent*>(xEvent);
    if (event == nullptr || event->type != VisibilityNotify || event->xvisibility.window != window) {
        return std::nullopt;
    }
    // Partly covered and uncovered both give false.
    return event->xvisibility.state == VisibilityFullyObscured;
}

#else

bool watchVisibility(void*, unsigned long) { return false; }

std::optional<bool> fullyCoveredBy(const void*, unsigned long) { return std::nullopt; }

#endif

}  // namespace noosle
