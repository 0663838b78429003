/*
 * Converts text between UTF-8 and code page 1252 and classifies single bytes of the code page. The
 * decoding loops advance by the length decodeUtf8 reports, where 0 means a malformed sequence.
 * They differ in what they do with a character that does not fit: utf8ToCp1252 gives up,
 * foldUtf8ToCp1252 tries a plain letter and else drops it, and fileNameForDisplay writes a
 * question mark.
 */
#include "platform/encoding.h"

namespace noosle {

using encoding_detail::byteOfCodePoint;
using encoding_detail::cp1252High;
using encoding_detail::decodeUtf8;

// On false, out holds what was converted before the failure. It is cleared first, so utf8 must not
// be a view of it.
bool utf8ToCp1252(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(utf8, i, c);
        if (length == 0) {
            return false;
        }
        const int byte = byteOfCodePoint(c);
        if (byte < 0) {
            return false;
        }
        out.push_back(static_cast<char>(byte));
        i += length;
    }
    return true;
}

// Pure ASCII gives false, since it reads the same in both encodings; true takes at least one
// longer sequence and no malformed one.
bool looksLikeUtf8(std::string_view text) {
    bool multiByte = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, i, c);
        if (length == 0) {
            return false;
        }
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) {
            // A byte the code page leaves unassigned becomes U+FFFD, the replacement character.
            c = cp1252High[b - 0x80] != 0 ? cp1252High[b - 0x80] : 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // The euro sign, byte 0x80, is U+20AC and comes out as E2 82 AC. The code page has no
            // character that needs four bytes.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

// The plain letters of U+0100..U+017F, sixteen a row; the few the code page holds never get here.
constexpr std::string_view latinExtendedA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";
constexpr char32_t latinExtendedAFirst = 0x100;

// A few of Latin Extended-B that Romanian and other languages write.
struct PlainLetter {
    char32_t code;
    char plain;
};
constexpr PlainLetter otherLatin[] = {{0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'}, {0x021B, 't'},
                                      {0x01CD, 'A'}, {0x01CE, 'a'}, {0x01CF, 'I'}, {0x01D0, 'i'},
                                      {0x01D1, 'O'}, {0x01D2, 'o'}, {0x01D3, 'U'}, {0x01D4, 'u'},
                                      {0x0180, 'b'}, {0x0197, 'I'}, {0x01B5, 'Z'}, {0x01B6, 'z'}};

}  // namespace

int cp1252OrPlainLetter(char32_t c) {
    // The code page goes first, so Š keeps its own byte 0x8A instead of turning into S.
    const int byte = byteOfCodePoint(c);
    if (byte >= 0) {
        return byte;
    }
    if (c >= latinExtendedAFirst && c < latinExtendedAFirst + latinExtendedA.size()) {
        // For ř, U+0159, the offset is 0x59 or 89: row 5, position 9, which is r.
        return static_cast<unsigned char>(latinExtendedA[c - latinExtendedAFirst]);
    }
    for (const PlainLetter& p : otherLatin) {
        if (p.code == c) {
            return static_cast<unsigned char>(p.plain);
        }
    }
    return -1;
}

bool appendAsCp1252(std::string& out, char32_t c) {
    const int byte = cp1252OrPlainLetter(c);
    if (byte < 0) {
        return false;
    }
    out.push_back(static_cast<char>(byte));
    return true;
}

std::string foldUtf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(utf8, i, c);
        if (length == 0) {
            // Skips a single byte, so decoding can pick up again at the next sound sequence.
            ++i;
            continue;
        }
        appendAsCp1252(out, c);
        i += length;
    }
    return out;
}

std::string fileNameForDisplay(std::string_view name) {
    std::string out;
    if (!looksLikeUtf8(name)) {
        return std::string(name);
    }
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        // The length cannot be 0 here, which would loop forever: looksLikeUtf8 has already decoded
        // the whole name.
        i += decodeUtf8(name, i, c);
        const int byte = byteOfCodePoint(c);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

bool isCp1252Character(unsigned char c) { return c < 0x80 || c >= 0xA0 || cp1252High[c - 0x80] != 0; }

bool isCp1252Letter(unsigned char c) {
    constexpr unsigned char times = 0xD7;
    constexpr unsigned char divide = 0xF7;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    // From À up, the code page holds letters except for the two arithmetic signs.
    if (c >= 0xC0) {
        return c != times && c != divide;
    }
    // Š Œ Ž š œ ž Ÿ ƒ and ª º
    constexpr std::string_view others = "\x8A\x8C\x8E\x9A\x9C\x9E\x9F\x83\xAA\xBA";
    return others.find(static_cast<char>(c)) != std::string_view::npos;
}

char upperCp1252(char c) {
    constexpr unsigned char caseDistance = 0x20;  // à..þ lie this far above À..Þ, as a..z above A..Z
    constexpr unsigned char divide = 0xF7;        // ÷ sits where a small letter would, above ×
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != divide)) {
        return static_cast<char>(u - caseDistance);
    }
    // These pairs do not lie 0x20 apart: ÿ less 0x20 would give ß. Letters without a capital in
    // the code page, such as ß and ƒ, come back unchanged.
    switch (u) {
        case 0x9A: return '\x8A';  // š Š
        case 0x9C: return '\x8C';  // œ Œ
        case 0x9E: return '\x8E';  // ž Ž
        case 0xFF: return '\x9F';  // ÿ Ÿ
        default: return c;
    }
}

}  // namespace noosle
