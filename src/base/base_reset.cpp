#include "base/base_reset.h"

#include "base/frame_state.h"
#include "base/resources.h"

namespace noosle {

void resetBaseFloor() {
    resetFrameState();
    resetPictures();
}

}  // namespace noosle
