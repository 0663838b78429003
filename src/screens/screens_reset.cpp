#include "screens/screens_reset.h"

#include "screens/file_dialog_wait.h"
#include "screens/letter_board.h"

namespace noosle {

void resetScreensFloor() {
    resetLetterBoard();
    resetFileDialogWait();
}

}  // namespace noosle
