// The lines of a word file as editors write them, read one at a time so that a big dictionary never sits
// in memory twice: code page 1252, UTF-8 (decided line by line) and UTF-16 with a byte-order mark.
#pragma once

#include <streambuf>
#include <string>

namespace noosle {

struct WordFileLine {
    std::string text;             // code page 1252
    bool lostCharacters = false;  // a character the code page lacks, with no plain letter, was left out
};

class WordLineReader {
public:
    explicit WordLineReader(std::streambuf* source);
    // The next line without its line end; false at the end of the file.
    bool next(WordFileLine& line);

private:
    enum class Encoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

    int takeByte();
    int peekByte();
    bool nextByteLine(WordFileLine& line);
    bool nextUtf16Line(WordFileLine& line);
    long takeUnit();  // a UTF-16 code unit, -1 at the end
    long peekUnit();

    std::streambuf* source;
    Encoding encoding = Encoding::Bytes;
    std::string head;  // bytes read while looking for a byte-order mark and not part of it
    std::size_t headUsed = 0;
    long pendingUnit = -2;  // a code unit looked at but not taken; -2 for none
    std::string raw;
};

}  // namespace noosle
