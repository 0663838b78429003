/*
 * Gathers the pictures, fonts and word group counts that the sheet is drawn from. The two helpers
 * turn an empty reader result into an exception naming the path, so loading stops at the first
 * unreadable file and main prints the message.
 */
#include <stdexcept>

#include "common/bmp_reader.h"
#include "contact_sheet/sheet_context.h"

namespace noosle::tools {
namespace {

// The message is the same for a missing file and for one in a format the reader refuses.
Image need(const std::string& path) {
    auto image = readBitmap24(path);
    if (!image) {
        throw std::runtime_error("cannot read " + path);
    }
    return *image;
}

BitmapFont needFont(const std::string& path) {
    auto font = loadFont(path);
    if (!font) {
        throw std::runtime_error("cannot read " + path);
    }
    return *font;
}

}  // namespace

Assets loadAssets(const std::string& root) {
    const std::string img = root + "/runtime/data/img/";
    Assets a;
    a.background = need(img + "bg.bmp");
    a.title = need(img + "title.bmp");
    a.button = need(img + "button.bmp");
    a.buttonInactive = need(img + "button_inactive.bmp");
    a.menuButton = need(img + "menubutton.bmp");
    a.menuButtonInactive = need(img + "menubutton_inactive.bmp");
    a.wordBar = need(img + "display.bmp");
    // The files count from 1 but the vector from 0, so stage n is found at gallows[n - 1].
    for (int i = 1; i <= 11; ++i) {
        a.gallows.push_back(need(img + "gm" + std::to_string(i) + ".bmp"));
    }
    a.comic = needFont(root + "/runtime/data/font/comic.vxfnt");
    a.comicBold = needFont(root + "/runtime/data/font/comic_bold.vxfnt");
    a.wordGroups = readWordGroupCounts(root + "/runtime/Begriffe/Begriffe.txt");
    return a;
}

}  // namespace noosle::tools
