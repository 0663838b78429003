/*
 * Passes the reset on to resetPictures, which empties the images and restores programDir.
 */
#include "base/base_reset.h"

#include "base/resources.h"

namespace noosle {

void resetBaseFloor() {
    resetPictures();
}

}  // namespace noosle
