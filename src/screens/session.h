// What the screens work on, one object owned by the shell and handed to the current screen each frame.
// Each part belongs to the floor that defines its type; a screen passes on only the parts a call needs.
#pragma once

#include "files/player_files.h"
#include "rules/game.h"

namespace noosle {

struct Session {
    PlayerFiles files;  // what the player's files hold (files/)
    Game game;          // the game in progress: its record, deck and clock (rules/)
};

}  // namespace noosle
