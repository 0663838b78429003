// Every record the base floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// This frame's input and fades, the shutdown request, the pictures and the program's folder.
void resetBaseFloor();

}  // namespace noosle
