#include "screens/screens_reset.h"

#include "screens/letter_board.h"
#include "screens/round_end_dialog.h"

namespace noosle {

void resetScreensFloor() {
    resetLetterBoard();
    resetRoundEndDialog();
}

}  // namespace noosle
