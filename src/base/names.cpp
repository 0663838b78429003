/*
 * Compares names by trimming and lower-casing copies, leaving the callers' text as it was.
 */
#include "base/names.h"

namespace noosle {

std::string_view trimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // Some non-blank exists here, so the last search succeeds: " ab " gives 1 and 2, length 2.
    // Tabs are kept.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    return lowerAscii(trimBlanks(a)) == lowerAscii(trimBlanks(b));
}

}  // namespace noosle
