// Every record the draw floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The fonts and the selected one.
void resetDrawFloor();

}  // namespace noosle
