/*
 * Hands the reset on to resetFonts, which does all the work.
 */
#include "draw/draw_reset.h"

#include "draw/font.h"

namespace noosle {

void resetDrawFloor() {
    resetFonts();
}

}  // namespace noosle
