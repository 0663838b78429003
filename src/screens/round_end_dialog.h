// The message box at the end of a word: solved, lost, time up, and the highscore name entry.
#pragma once

namespace noosle {

// The box's update (its fade, flight, button, the highscore entry and what its click leads to) and its draw.
struct Session;
struct PanelPainting;
void updateRoundEndDialog(Session& session);
void drawRoundEndDialog(const Session& session, PanelPainting& painting);
// True while the highscore name field is shown and takes keys; Escape then empties the name instead of
// ending the program.
struct ScreenState;
bool nameEntryActive(const ScreenState& screen);

}  // namespace noosle
