// What the game loads from its data folder and draws with: the pictures and the two fonts, one object the
// program owns from start-up to shutdown and hands, read-only, to whatever draws.
#pragma once

#include "base/resources.h"
#include "draw/font.h"

namespace noosle {

struct Resources {
    Pictures pictures;
    Fonts fonts;
};

}  // namespace noosle
