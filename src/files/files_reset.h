// Every record the files floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The settings, the save folder, the score tables with the results not yet written, and the safe writer's
// system calls.
void resetFilesFloor();

}  // namespace noosle
