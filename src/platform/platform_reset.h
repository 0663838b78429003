// Every record the platform floor owns back to its state in a program just started.
#pragma once

namespace noosle {

// The pages, the backdrop and its kept blends. The backend, the media device and the
// test switches belong to the host and stay.
void resetPlatformFloor();

}  // namespace noosle
