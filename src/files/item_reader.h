// The items of the settings and score files: quoted texts, unquoted texts and integers, separated by
// commas or line ends (CR LF, lone CR, lone LF), read from the file's bytes in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace noosle {

class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : data(bytes) {}
    // Past the end every text is empty and every integer 0.
    std::string readText();
    int readInteger();

private:
    bool atEnd() const { return position >= data.size(); }
    char peek() const { return data[position]; }
    void skipBlanksAndLineEnds();
    void skipBlanks();
    bool consumeLineEnd();
    void consumeSeparator();

    std::string_view data;
    std::size_t position = 0;
};

// The leading decimal number of an item with an optional sign, 0 without one; held to the int range.
int leadingInteger(std::string_view item);

// A text as the file writes it: in double quotes. The format has no escape, so a double quote inside
// is stored as a single quote; everything else stays as it is.
std::string quoted(std::string_view text);

}  // namespace noosle
