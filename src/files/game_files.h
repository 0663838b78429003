// Loading and saving as the game does them. The readers and writers of settings.h, word_file.h and
// highscores.h each touch one file or one record; here alone they are put together, with what a loaded
// record sets going (the word list, the music), in the game's defined order.
#pragma once

#include <string>

#include "draw/font.h"
#include "files/player_files.h"

namespace noosle {

// 1. the scores are read; 2. the settings are read and repaired; 3. the word file is read and the stored
// group found in it (a group it lacks is reset and saved at once, as loadWordFile does); 4. the music is
// started or stopped to match; 5. a repaired settings file is written back with saveSettings. The terms are
// measured in the fonts; the defaults (word file, tune) lie in the game's own folder, programDir.
void loadSettings(PlayerFiles& files, const Fonts& fonts, const std::string& programDir);

// 1. the settings file is written (an empty music file stored as a blank); 2. the scores are saved (under
// their lock, taking in what another game wrote); 3. the music restarts when its file changed, else it is
// started or stopped to match.
void saveSettings(PlayerFiles& files);

// 1. the word file the settings name is read; 2. the stored group is found in it; 3. when it was not there and
// had to be reset to the first group, the settings are saved at once with saveSettings (which writes the whole
// record, changes not yet saved included).
void loadWordFile(PlayerFiles& files, const Fonts& fonts);

}  // namespace noosle
