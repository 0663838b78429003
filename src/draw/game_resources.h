// What the game loads from its own folder and draws with: the pictures and the two fonts, one object the
// program owns from start-up to shutdown and hands, read-only, to whatever draws; and that folder, where the
// sounds, the default word file and the file dialogs' starting folders lie too.
#pragma once

#include <string>

#include "draw/pictures.h"
#include "draw/font.h"

namespace noosle {

struct Resources {
    std::string programDir = ".";  // data/ and Begriffe/ lie in it (gameDataDir), no trailing slash; the host sets it
    Pictures pictures;
    Fonts fonts;
};

}  // namespace noosle
