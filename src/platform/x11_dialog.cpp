#include "platform/x11_dialog.h"

#ifdef NOOSLE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace noosle {

#ifdef NOOSLE_X11

namespace {

// Top-level windows and, under a reparenting window manager, the clients inside its frames.
constexpr int searchDepth = 2;

long processOf(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr && type == XA_CARDINAL && format == 32 && count == 1) {
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) {
        XFree(data);
    }
    return pid;
}

Window findMapped(Display* display, Window under, Atom pidAtom, long processId, int depth) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0) {
        return None;
    }
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0 || attributes.map_state != IsViewable) {
            continue;
        }
        if (processOf(display, children[i], pidAtom) == processId) {
            found = children[i];
        } else if (depth > 1) {
            found = findMapped(display, children[i], pidAtom, processId, depth - 1);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// Other programs' windows come and go while the tree is walked: one destroyed between the query and the next
// request answers BadWindow, and Xlib's default handler would end the game for it. The walk only asks, so any
// error it meets just means "not this window".
int ignoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool makeDialogOf(void* opaqueDisplay, unsigned long parent, long processId) {
    auto* display = static_cast<Display*>(opaqueDisplay);
    if (display == nullptr || parent == 0 || processId <= 0) {
        return false;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) {
        return false;
    }
    // Earlier requests' errors still go to the handler they were sent under.
    XSync(display, False);
    auto* const previous = XSetErrorHandler(ignoreError);
    const Window dialog = findMapped(display, DefaultRootWindow(display), pidAtom, processId, searchDepth);
    if (dialog != None) {
        XSetTransientForHint(display, dialog, parent);
        XRaiseWindow(display, dialog);
    }
    // The dialog may have gone by now too: its errors arrive before the handler is given back.
    XSync(display, False);
    XSetErrorHandler(previous);
    return dialog != None;
}

#else

bool makeDialogOf(void*, unsigned long, long) { return false; }

#endif

}  // namespace noosle
