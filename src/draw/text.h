// Text drawn pixel by pixel from the glyph bitmaps, measured, centred and shortened.
#pragma once

#include <string>
#include <string_view>

#include "base/names.h"
#include "platform/raster.h"

namespace noosle {

struct Font;

// Each text is drawn and measured in the font it is given; a carriage return starts a new line at x.
void drawText(const Font& font, int x, int y, std::string_view text, Colour colour, Colour background);
int textWidth(const Font& font, std::string_view text);
void drawTextCentered(const Font& font, int x1, int x2, int y1, int y2, std::string_view text, Colour colour,
                      Colour background);
// The text, shortened with "..." where it would be wider than limit pixels in the font.
std::string fitText(const Font& font, std::string_view text, int limit);

// Halves go to the even neighbour: 10.5 gives 10, 11.5 gives 12, -0.5 gives 0.
int roundHalfEven(double value);
int halfToEven(int numerator, int denominator);

}  // namespace noosle
