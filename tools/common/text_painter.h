// Draws code page text from a .vxfnt font the way the game does: pixel (k, j) of a glyph,
// counted from 1, lands at (pen x + k, pen y + j).
#pragma once

#include <string>

#include "common/vxfnt.h"
#include "platform/raster.h"

namespace noosle::tools {

void paintText(Image& target, const BitmapFont& font, int x, int y, const std::string& cp1252, Colour colour);
// Centred in the box x1..x2 × y1..y2 by the game's rule: left = (x1 + x2 − width) / 2, top = (y1 + y2 − height) / 2.
void paintTextCentred(Image& target, const BitmapFont& font, int x1, int x2, int y1, int y2,
                      const std::string& cp1252, Colour colour);

}  // namespace noosle::tools
