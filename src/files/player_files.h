// The player's files as the game holds them while it runs.
#pragma once

#include <string>

#include "files/highscores.h"
#include "files/save_folder.h"
#include "files/settings.h"
#include "files/word_file.h"

namespace noosle {

struct PlayerFiles {
    SaveFolder folder;         // where settings.dat and score.dat are kept, and how they are written
    Settings settings;         // the player's choices, as the option screens change them before a save
    Scores scores;             // the highscore tables, with this game's results not yet in the file
    WordLists words;           // the word file's terms and groups, and the group chosen in them
    std::string wordFileName;  // the word file's name, as the word file screen shows it
};

}  // namespace noosle
