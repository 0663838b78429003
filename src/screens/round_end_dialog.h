// The message box at the end of a word: solved, lost, time up, and the highscore name entry.
#pragma once

namespace noosle {

struct Session;
void showRoundEndDialog(Session& session);
// True while the highscore name field is shown and takes keys; Escape then empties the name instead of
// ending the program.
struct ScreenState;
bool nameEntryActive(const ScreenState& screen);

}  // namespace noosle
