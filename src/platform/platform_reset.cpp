/*
 * Returns the pages, the backdrop and the page steps to their initial state.
 */
#include "platform/platform_reset.h"

#include "platform/backdrop.h"
#include "platform/page_steps.h"
#include "platform/platform.h"
#include "platform/raster.h"

namespace noosle {

void resetPlatformFloor() {
    resetPages();
    resetBackdrop();
    resetPageSteps();
}

}  // namespace noosle
