// The message box at the end of a word: solved, lost, time up, and the highscore name entry.
#pragma once

namespace noosle {

struct Resources;
void showRoundEndDialog(const Resources& resources);
// True while the highscore name field is shown and takes keys; Escape then empties the name instead of
// ending the program.
bool nameEntryActive();

}  // namespace noosle
