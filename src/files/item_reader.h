// The items of the settings and score files: quoted texts, unquoted texts and integers, separated by
// commas or line ends (CR LF, lone CR, lone LF), read from the file's bytes in memory. Within a quoted text
// two double quotes stand for one.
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

// A name as the score file writes it: in double quotes, a double quote inside stored as a single quote, so
// that the file reads the same in every version of the game; everything else stays as it is.
std::string quoted(std::string_view text);
// A text as the settings file writes it: in double quotes, a double quote inside doubled, so that every
// path reads back as it was. A text without a double quote is written as it always was.
std::string quotedExactly(std::string_view text);

}  // namespace noosle
