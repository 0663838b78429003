// How names (fonts, word groups, words) compare: without the blanks at their ends and with A..Z lower-cased.
#pragma once

#include <string>
#include <string_view>

namespace noosle {

// Names are compared without the blanks at their ends and with A..Z lower-cased; other bytes stay.
std::string_view trimBlanks(std::string_view text);
std::string lowerAscii(std::string_view text);
bool sameName(std::string_view a, std::string_view b);

}  // namespace noosle
