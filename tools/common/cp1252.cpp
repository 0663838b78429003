/*
 * Converts between code page bytes and Unicode, with one table for both directions. UTF-8 text is
 * decoded one character at a time, and each character is then looked up by trying the bytes
 * through cp1252ToUnicode. The first failure drops the whole text, so no partly converted string
 * comes back.
 */
#include "common/cp1252.h"

#include <array>

namespace noosle::tools {
namespace {

// Zero can mark the gaps because byte 0 itself never reaches the table.
constexpr char32_t undefined = 0;

// 0x80..0x9F are the only bytes that differ from Latin-1.
constexpr std::array<char32_t, 32> upperControlRange = {
    0x20AC, undefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,    0x0160, 0x2039, 0x0152, undefined, 0x017D, undefined,
    undefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,    0x0161, 0x203A, 0x0153, undefined, 0x017E, 0x0178};

// Needs pos < text.size() and moves pos past the character it reads. The euro sign E2 82 AC starts
// with 2 from the lead byte, becomes 0x82 and then 0x20AC.
std::optional<char32_t> decodeUtf8(const std::string& text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        value = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    ++pos;
    for (int i = 0; i < extra; ++i, ++pos) {
        // The end of the text is tested before the byte is read, so a character cut off at the end
        // fails here.
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[pos]) & 0x3F);
    }
    return value;
}

// An undefined byte yields an empty optional, which equals no character, so the search can't
// return one of the gaps.
std::optional<unsigned char> unicodeToCp1252(char32_t ch) {
    for (int byte = 0; byte < 256; ++byte) {
        if (cp1252ToUnicode(static_cast<unsigned char>(byte)) == ch) {
            return static_cast<unsigned char>(byte);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<char32_t> cp1252ToUnicode(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) {
        return byte;
    }
    const char32_t mapped = upperControlRange[byte - 0x80];
    if (mapped == undefined) {
        return std::nullopt;
    }
    return mapped;
}

std::optional<std::string> utf8ToCp1252(const std::string& utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto ch = decodeUtf8(utf8, pos);
        if (!ch) {
            return std::nullopt;
        }
        const auto byte = unicodeToCp1252(*ch);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

}  // namespace noosle::tools
