// Every record the screens floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The letter board.
void resetScreensFloor();

}  // namespace noosle
