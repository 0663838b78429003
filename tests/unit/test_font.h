// Small font files made in the test: glyphs given as rows of '#' (ink) and '.' (no ink).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "draw/font.h"

namespace noosle::testing {

struct TestGlyph {
    int width = 0;
    std::vector<std::string> rows;  // height rows of width characters
};

// Codes without a glyph get width 0. The header's maxWidth is given apart, to try a lying header.
inline std::string fontBytes(int maxWidth, int height, const std::map<unsigned char, TestGlyph>& glyphs) {
    std::string out;
    out.push_back(static_cast<char>(maxWidth));
    out.push_back(static_cast<char>(height));
    for (int code = firstGlyphCode; code < firstGlyphCode + glyphCount; ++code) {
        const auto found = glyphs.find(static_cast<unsigned char>(code));
        if (found == glyphs.end()) {
            out.push_back(0);
            continue;
        }
        out.push_back(static_cast<char>(found->second.width));
        for (const std::string& row : found->second.rows) {
            for (const char c : row) {
                out.push_back(static_cast<char>(c == '#' ? inkByte : 0));
            }
        }
    }
    return out;
}

// A font of that name decoded from the bytes, as the game's loader makes one.
inline Font makeFont(const std::string& name, const std::string& bytes) {
    Font font{name, {}, 0, {}};
    decodeFont(bytes, font);
    return font;
}

}  // namespace noosle::testing
