// Renders one Comic Neue face into the game's bitmap font with FreeType's 1-bit mono rasterizer.
#pragma once

#include <string>

#include "common/vxfnt.h"

namespace noosle::tools {

struct FontRecipe {
    std::string sourcePath;  // an OpenType file
    int pixelSize = 0;
    int expectedHeight = 0;  // cell rows = ascender + descender at that size
    int dotSize = 1;         // side of each square dot over ä, ö, ü and the like
};

// Throws std::runtime_error when FreeType fails or the cell height is not the expected one.
BitmapFont rasterizeFont(const FontRecipe& recipe);

}  // namespace noosle::tools
