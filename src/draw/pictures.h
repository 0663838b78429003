// The shared pictures, loaded at start-up and destroyed at shutdown.
#pragma once

#include <array>
#include <string>

#include "platform/raster.h"

namespace noosle {

constexpr int gallowsStages = 11;

// A picture that could not be read keeps its key-colour buffer, so nothing of it is ever drawn.
struct Pictures {
    Image background;
    Image title;
    Image button;
    Image buttonInactive;
    Image menuButton;
    Image menuButtonInactive;
    Image display;
    std::array<Image, gallowsStages> gallows;  // gallows[0] is the first stage, gallows[10] the last

    // The gallows as the game's stage counts it, 1..gallowsStages.
    const Image& gallowsAt(int stage) const { return gallows[static_cast<std::size_t>(stage - 1)]; }
    // How many pictures hold a buffer: all of them after loadPictures, none after destroyPictures.
    int heldCount() const;
};

void loadPictures(Pictures& pictures, const std::string& programFolder);
void destroyPictures(Pictures& pictures);

}  // namespace noosle
