// Making another program's window a dialog of the game's window on X11, so that the window manager keeps it
// above the game (also in full screen) and brings it forward when the game is.
#pragma once

namespace noosle {

// The display is SDL's connection (an X11 Display). True once the mapped window of the process has been made
// transient for the parent; false while it has none yet, or in a build without X11.
bool makeDialogOf(void* display, unsigned long parent, long processId);

}  // namespace noosle
