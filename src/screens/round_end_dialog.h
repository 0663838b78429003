// The message box at the end of a word: solved, lost, time up, and the highscore name entry.
#pragma once

#include "files/word_file.h"
#include "rules/game.h"

namespace noosle {

void showRoundEndDialog(Game& game, const WordLists& words);
// True while the highscore name field is shown and takes keys; Escape then empties the name instead of
// ending the program.
bool nameEntryActive();

}  // namespace noosle
