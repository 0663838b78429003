// Code page 1252, the game's single-byte text, and its link to Unicode.
#pragma once

#include <optional>
#include <string>

namespace noosle::tools {

// The Unicode character of a code page byte; nothing for the five bytes the code page leaves undefined.
std::optional<char32_t> cp1252ToUnicode(unsigned char byte);

// UTF-8 text to code page bytes; nothing if a character has no code page byte or the UTF-8 is broken.
std::optional<std::string> utf8ToCp1252(const std::string& utf8);

}  // namespace noosle::tools
