/*
 * Creates, fills, counts and frees the picture buffers. Loading, counting and destroying walk the
 * same table of member pointers and then the gallows array, so they cover the same pictures.
 */
#include "draw/pictures.h"

#include "platform/backdrop.h"
#include "platform/platform.h"

namespace noosle {

namespace {

struct PictureSlot {
    Image Pictures::*image;
    const char* file;
    int width;
    int height;
};

// A row added here is loaded, counted and freed without further code.
constexpr PictureSlot pictureTable[] = {
    {&Pictures::background, "/data/img/bg.bmp", 640, 480},
    {&Pictures::title, "/data/img/title.bmp", 215, 43},
    {&Pictures::button, "/data/img/button.bmp", 28, 29},
    {&Pictures::buttonInactive, "/data/img/button_inactive.bmp", 28, 29},
    {&Pictures::menuButton, "/data/img/menubutton.bmp", 150, 28},
    {&Pictures::menuButtonInactive, "/data/img/menubutton_inactive.bmp", 150, 28},
    {&Pictures::display, "/data/img/display.bmp", 580, 50},
};

constexpr int gallowsSize = 220;

}  // namespace

// After loadPictures this is 18: seven from the table and eleven gallows stages.
int Pictures::heldCount() const {
    int held = 0;
    for (const PictureSlot& slot : pictureTable) {
        held += (this->*slot.image).empty() ? 0 : 1;
    }
    for (const Image& stage : gallows) {
        held += stage.empty() ? 0 : 1;
    }
    return held;
}

void loadPictures(Pictures& pictures, const std::string& programFolder) {
    invalidateBackdrop();
    for (const PictureSlot& slot : pictureTable) {
        Image& image = pictures.*slot.image;
        // The buffer is made before the file is read, so a picture whose file fails still counts
        // as held.
        image = createImage(slot.width, slot.height);
        loadBitmap(programFolder + slot.file, image);
    }
    for (int stage = 1; stage <= gallowsStages; ++stage) {
        // Stages count from 1, the array from 0: gm1.bmp fills gallows[0], gm11.bmp gallows[10].
        Image& image = pictures.gallows[static_cast<std::size_t>(stage - 1)];
        image = createImage(gallowsSize, gallowsSize);
        loadBitmap(programFolder + "/data/img/gm" + std::to_string(stage) + ".bmp", image);
    }
}

void destroyPictures(Pictures& pictures) {
    invalidateBackdrop();
    for (const PictureSlot& slot : pictureTable) {
        destroyImage(pictures.*slot.image);
    }
    for (Image& stage : pictures.gallows) {
        destroyImage(stage);
    }
}

}  // namespace noosle
