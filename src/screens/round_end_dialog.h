// The message box at the end of a word: solved, lost, time up, and the highscore name entry.
#pragma once

#include <string>

#include "platform/raster.h"

namespace noosle {

extern int previousDialogChoice;
extern int leaveAfterDialog;
extern int nameGiven;
extern Colour dialogTextColour;
extern int cursorBlink;
extern std::string cursorText;

void showRoundEndDialog();
void closeDialogStep();
void blinkCursor();
// True while the highscore name field is shown and takes keys; Escape then empties the name instead of
// ending the program.
bool nameEntryActive();
void resetRoundEndDialog();

}  // namespace noosle
