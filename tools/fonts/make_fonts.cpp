// Writes data/font/comic.vxfnt and comic_bold.vxfnt of the runtime tree from Comic Neue.
// Usage: noosle_make_fonts <repository root> [<folder of the Comic Neue .otf files>]
#include <cstdio>
#include <exception>
#include <string>

#include "fonts/glyph_rasterizer.h"

namespace {

constexpr const char* defaultFontFolder = "/usr/share/fonts/opentype/comic-neue";

struct Output {
    const char* file;
    const char* source;
    int pixelSize;
    int height;
    int dotSize;  // the stroke's width: one pixel in the regular face, two in the bold
};

// The sizes at which the game's longest fixed lines still fit their panels.
constexpr Output outputs[] = {
    {"comic.vxfnt", "ComicNeue-Regular.otf", 15, 18, 1},
    {"comic_bold.vxfnt", "ComicNeue-Bold.otf", 16, 19, 2},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root> [<Comic Neue folder>]\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const std::string fontFolder = argc > 2 ? argv[2] : defaultFontFolder;
    try {
        for (const Output& out : outputs) {
            const noosle::tools::FontRecipe recipe{fontFolder + "/" + out.source, out.pixelSize, out.height, out.dotSize};
            const noosle::tools::BitmapFont font = noosle::tools::rasterizeFont(recipe);
            const std::string path = root + "/runtime/data/font/" + out.file;
            if (!noosle::tools::saveFont(path, font)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::printf("%s: height %d, maxWidth %d\n", path.c_str(), font.height, font.maxWidth());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
