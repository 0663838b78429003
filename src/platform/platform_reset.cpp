#include "platform/platform_reset.h"

#include "platform/backdrop.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace noosle {

void resetPlatformFloor() {
    resetPages();
    resetBackdrop();
    resetRandom();
}

}  // namespace noosle
