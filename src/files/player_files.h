// The player's files as the game holds them while it runs.
#pragma once

#include <string>

#include "files/word_file.h"

namespace noosle {

struct PlayerFiles {
    WordLists words;           // the word file's terms and groups, and the group chosen in them
    std::string wordFileName;  // the word file's name, as the word file screen shows it
};

}  // namespace noosle
