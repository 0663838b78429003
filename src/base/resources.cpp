/*
 * Owns the shared images and loads, destroys and counts them. One table of addresses drives both
 * loading and destruction, while the gallows stages are walked by number. programDir has to be set
 * before loadPictures, because each file path is built from it.
 */
#include "base/resources.h"

#include "platform/backdrop.h"
#include "platform/platform.h"

namespace noosle {

std::string programDir = ".";

Image backgroundImage;
Image titleImage;
Image buttonImage;
Image buttonInactiveImage;
Image menuButtonImage;
Image menuButtonInactiveImage;
Image displayImage;
std::array<Image, gallowsStages + 1> gallowsImages;

namespace {

struct PictureSlot {
    Image* image;
    const char* file;
    int width;
    int height;
};

// Each path starts with a slash because programDir ends without one. The sizes are those of the
// buffers created before loading.
const PictureSlot pictureTable[] = {
    {&backgroundImage, "/data/img/bg.bmp", 640, 480},
    {&titleImage, "/data/img/title.bmp", 215, 43},
    {&buttonImage, "/data/img/button.bmp", 28, 29},
    {&buttonInactiveImage, "/data/img/button_inactive.bmp", 28, 29},
    {&menuButtonImage, "/data/img/menubutton.bmp", 150, 28},
    {&menuButtonInactiveImage, "/data/img/menubutton_inactive.bmp", 150, 28},
    {&displayImage, "/data/img/display.bmp", 580, 50},
};

constexpr int gallowsSize = 220;
int destroyedCount = 0;

}  // namespace

void loadPictures() {
    invalidateBackdrop();
    // A missing picture keeps its key-colour buffer, so nothing of it is ever drawn.
    for (const PictureSlot& slot : pictureTable) {
        *slot.image = createImage(slot.width, slot.height);
        loadBitmap(programDir + slot.file, *slot.image);
    }
    // Stages count from 1 to match gm1.bmp to gm11.bmp; element 0 is never loaded.
    for (int i = 1; i <= gallowsStages; ++i) {
        gallowsImages[i] = createImage(gallowsSize, gallowsSize);
        loadBitmap(programDir + "/data/img/gm" + std::to_string(i) + ".bmp", gallowsImages[i]);
    }
}

void destroyPictures() {
    invalidateBackdrop();
    destroyedCount = 0;
    for (const PictureSlot& slot : pictureTable) {
        // Counted before destroyImage, while the image still shows whether it held anything. The
        // count restarts at 0 on each call, so it covers the latest call only.
        destroyedCount += slot.image->empty() ? 0 : 1;
        destroyImage(*slot.image);
    }
    for (int i = 1; i <= gallowsStages; ++i) {
        destroyedCount += gallowsImages[i].empty() ? 0 : 1;
        destroyImage(gallowsImages[i]);
    }
}

int destroyedPictureCount() { return destroyedCount; }

void resetPictures() {
    destroyPictures();
    // Cleared again because destroyPictures has just counted the images it emptied.
    destroyedCount = 0;
    programDir = ".";
}

}  // namespace noosle
