// Whether anybody can see the game's window on X11 at all: a window fully covered by others is told by the X
// server's visibility events, which SDL2 neither asks for nor reports. Under a compositing window manager a
// window is never said to be covered (the compositor needs its pixels), so it goes on being drawn there.
#pragma once

#include <optional>

namespace noosle {

// Asks the X server (an X11 Display, SDL's connection) for the window's visibility changes, besides the events
// SDL asked for. False in a build without X11.
bool watchVisibility(void* display, unsigned long window);

// For a raw X event (an XEvent, as SDL passes it on): true when it says the window is now fully covered, false
// when it is seen again in part or whole; nothing for any other event or window.
std::optional<bool> fullyCoveredBy(const void* xEvent, unsigned long window);

}  // namespace noosle
