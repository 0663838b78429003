// The picture makers, one per kind of picture of the runtime tree.
#pragma once

#include <string>
#include <vector>

#include "platform/raster.h"

namespace noosle::tools {

constexpr int gallowsStages = 11;

Image makeBackground();
Image makeTitle(const Image& background, const std::string& boldFontPath);
Image makeLetterButton(const Image& background);
Image makeLetterButtonOverlay(const Image& background);
Image makeMenuButton(const Image& background);
Image makeMenuButtonOverlay(const Image& background);
Image makeWordBar(const Image& background);
// Stage 1 to 11, each adding one part; the last shows the whole gallows with the whole figure.
std::vector<Image> makeGallows(const Image& background);

}  // namespace noosle::tools
