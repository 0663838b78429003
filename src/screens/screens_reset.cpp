/*
 * Resets the screens floor by a single call into the letter board.
 */
#include "screens/screens_reset.h"

#include "screens/letter_board.h"

namespace noosle {

void resetScreensFloor() {
    resetLetterBoard();
}

}  // namespace noosle
