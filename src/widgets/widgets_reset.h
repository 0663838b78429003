// Every record the widgets floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The panels and their shapes, the screen and its widgets, the message box, the keyboard focus.
void resetWidgetsFloor();

}  // namespace noosle
