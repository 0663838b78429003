// The shared pictures, loaded at start-up and destroyed at shutdown.
#pragma once

#include <array>
#include <string>

#include "platform/raster.h"

namespace noosle {

extern std::string programDir;  // the folder of data/ and Begriffe/ (gameDataDir), no trailing slash

extern Image backgroundImage;
extern Image titleImage;
extern Image buttonImage;
extern Image buttonInactiveImage;
extern Image menuButtonImage;
extern Image menuButtonInactiveImage;
extern Image displayImage;
constexpr int gallowsStages = 11;
extern std::array<Image, gallowsStages + 1> gallowsImages;  // 1..11 used

void loadPictures();
void destroyPictures();
int destroyedPictureCount();  // pictures destroyed by the last destroyPictures, for the shutdown check
// No pictures, nothing destroyed yet, the program's folder not told: as a program just started.
void resetPictures();

}  // namespace noosle
