/*
 * Text calls that draw nothing: a width is 0 and fitText returns its text whole, whatever the
 * limit.
 */
#include "ui/text.h"
namespace noosle {
int currentFont = 0;
void selectFont(std::string_view) {}
void drawText(int, int, std::string_view, Colour, Colour) {}
int textWidth(std::string_view) { return 0; }
void drawTextCentered(int, int, int, int, std::string_view, Colour, Colour) {}
std::string fitText(std::string_view text, std::string_view, int) { return std::string(text); }
}
