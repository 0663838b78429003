// What the screens work on, one object owned by the shell and handed to the current screen each frame.
// Each part belongs to the floor that defines its type; a screen passes on only the parts a call needs.
#pragma once

#include "draw/game_resources.h"
#include "screens/file_dialog_wait.h"

namespace noosle {

struct Session {
    Resources resources;  // the pictures and fonts, loaded at start-up, destroyed at shutdown
    FileDialogWait fileDialog;  // the desktop's file dialog an option screen waits for
};

}  // namespace noosle
