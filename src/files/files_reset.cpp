/*
 * Bundles the four separate resets so that a caller need not know each part.
 */
#include "files/files_reset.h"

#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/save_folder.h"
#include "files/settings.h"

namespace noosle {

void resetFilesFloor() {
    resetSettings();
    resetSaveFolder();
    resetScores();
    resetFileCalls();
}

}  // namespace noosle
