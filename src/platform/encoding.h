// Inside the game every text is code page 1252, one byte a character. Source files are UTF-8, so UI
// literals are converted at compile time: "Hauptmenü"_cp holds the single byte 0xFC for "ü".
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace noosle {

namespace encoding_detail {

// Unicode code points of the bytes 0x80..0x9F of code page 1252 (0 where the code page has no character).
inline constexpr char32_t cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code page 1252 byte of a code point, or -1 when the code page lacks it.
constexpr int byteOfCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<int>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (cp1252High[i] != 0 && cp1252High[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when it is not valid UTF-8.
constexpr std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t value = 0;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        value = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        value = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        value = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (b & 0x3F);
    }
    constexpr char32_t smallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    out = value;
    return length;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = text[i];
        }
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

template <Utf8Literal S>
constexpr std::size_t convertedLength() {
    std::size_t count = 0;
    for (std::size_t i = 0; i < S.view().size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(S.view(), i, c);
        if (length == 0 || byteOfCodePoint(c) < 0) {
            throw "a UI text holds a character that code page 1252 lacks";
        }
        i += length;
        ++count;
    }
    return count;
}

template <Utf8Literal S>
struct Converted {
    static constexpr std::size_t size = convertedLength<S>();
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> out{};
        std::size_t o = 0;
        for (std::size_t i = 0; i < S.view().size();) {
            char32_t c = 0;
            i += decodeUtf8(S.view(), i, c);
            out[o++] = static_cast<char>(byteOfCodePoint(c));
        }
        return out;
    }();
};

}  // namespace encoding_detail

template <encoding_detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    using C = encoding_detail::Converted<S>;
    return {C::bytes.data(), C::size};
}

// Converts UTF-8 to code page 1252. Returns false (and a partial result) when the text is not valid
// UTF-8 or holds a character the code page lacks.
bool utf8ToCp1252(std::string_view utf8, std::string& out);

// True when the text is valid UTF-8 and holds at least one multi-byte sequence.
bool looksLikeUtf8(std::string_view text);

std::string cp1252ToUtf8(std::string_view text);

// The code page 1252 byte of a code point; for a Latin letter the code page lacks, its plain letter
// (Ł → L, ő → o, č → c); -1 when there is neither.
int cp1252OrPlainLetter(char32_t c);

// Appends a code point as code page 1252 (a plain letter where the code page lacks it); false when it
// had to be left out.
bool appendAsCp1252(std::string& out, char32_t c);

// Text the player typed (UTF-8) in the code page, folded as the word files are: a letter the code page
// lacks becomes its plain letter (Ł → L); what has no form there (emoji, a combining accent, bytes that are
// not UTF-8) is left out.
std::string foldUtf8ToCp1252(std::string_view utf8);

// A name from the file system (UTF-8) for the screen: a character the code page lacks shows as "?".
// Bytes that are not UTF-8 are taken as code page 1252, as older settings files hold them.
std::string fileNameForDisplay(std::string_view name);

// True for a byte that stands for a character in code page 1252 (five of 0x80..0x9F stand for none).
bool isCp1252Character(unsigned char c);

// True for a letter of code page 1252: A-Z, a-z and the accented letters.
bool isCp1252Letter(unsigned char c);

// The capital of a small letter of code page 1252 where the code page has one (a → A, é → É, ÿ → Ÿ, š → Š);
// every other byte as it is (ß, µ, ª and º have no capital there).
char upperCp1252(char c);

}  // namespace noosle
