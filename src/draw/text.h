// Text drawn pixel by pixel from the glyph bitmaps, measured, centred and shortened.
#pragma once

#include <string>
#include <string_view>

#include "base/names.h"
#include "platform/raster.h"

namespace noosle {

extern int currentFont;  // index into fontTable

void selectFont(std::string_view name);
void drawText(int x, int y, std::string_view text, Colour colour, Colour background);
int textWidth(std::string_view text);
void drawTextCentered(int x1, int x2, int y1, int y2, std::string_view text, Colour colour, Colour background);
std::string fitText(std::string_view text, std::string_view fontName, int limit);

// Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12, -0.5 gives 0.
int roundHalfEven(double value);
int halfToEven(int numerator, int denominator);

}  // namespace noosle
