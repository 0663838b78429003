// Writes the pictures of runtime/data/img as 24-bit BMP files.
// Usage: noosle_make_pictures <repository root> [<ComicNeue-Bold.otf>]
#include <cstdio>
#include <exception>
#include <string>

#include "pictures/pictures.h"
#include "platform/headless_backend.h"

namespace {

// Used when the second argument is left out.
constexpr const char* defaultBoldFont = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

// Tells the outcome on the console and hands it back, so that the caller can stop at the first
// picture that can't be written.
bool save(const std::string& folder, const std::string& file, const noosle::Image& image) {
    const std::string path = folder + "/" + file;
    if (!noosle::saveBitmap(path, image)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %d x %d\n", path.c_str(), image.width, image.height);
    return true;
}

}  // namespace

// Exit codes are 0 when the pictures are written, 1 when drawing or writing fails, and 2 when the
// repository root is missing.
int main(int argc, char** argv) {
    using namespace noosle::tools;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root> [<ComicNeue-Bold.otf>]\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/runtime/data/img";
    const std::string boldFont = argc > 2 ? argv[2] : defaultBoldFont;
    try {
        // Made once and passed on, because the other makers smooth their edges against these same
        // pixels.
        const noosle::Image bg = makeBackground();
        // The && chain stops at the first failed save, and the pictures after it are not even
        // drawn.
        bool ok = save(folder, "bg.bmp", bg) && save(folder, "title.bmp", makeTitle(bg, boldFont)) &&
                  save(folder, "button.bmp", makeLetterButton(bg)) &&
                  save(folder, "button_inactive.bmp", makeLetterButtonOverlay(bg)) &&
                  save(folder, "menubutton.bmp", makeMenuButton(bg)) &&
                  save(folder, "menubutton_inactive.bmp", makeMenuButtonOverlay(bg)) &&
                  save(folder, "display.bmp", makeWordBar(bg));
        const auto stages = makeGallows(bg);
        // Index 0 becomes gm1.bmp and index 10 gm11.bmp.
        for (int i = 0; ok && i < gallowsStages; ++i) {
            ok = save(folder, "gm" + std::to_string(i + 1) + ".bmp", stages[i]);
        }
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        // A title font that can't be opened ends up here, as makeTitle throws.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
