/*
 * Cuts a byte stream into lines and hands each one out as code page 1252 text. The constructor
 * takes up to three bytes to look for a byte order mark, which settles for the whole reading
 * whether next goes by bytes or by UTF-16 units. Both ways draw on takeByte, which first gives out
 * what is left of those bytes and then goes on with the source.
 */
#include "files/word_lines.h"

#include "platform/encoding.h"

namespace noosle {

namespace {

constexpr int endOfFile = std::char_traits<char>::eof();
// Differs from the -1 that takeUnit gives at the end, so that a peeked end can be held as well.
constexpr long noUnit = -2;
constexpr char32_t carriageReturn = 0x0D;
constexpr char32_t lineFeed = 0x0A;

bool isHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A line that is valid UTF-8 with a multi-byte sequence is UTF-8; any other is code page 1252 as it stands.
void convertByteLine(const std::string& raw, WordFileLine& line) {
    line.text.clear();
    line.lostCharacters = false;
    if (!looksLikeUtf8(raw)) {
        line.text = raw;
        return;
    }
    for (std::size_t i = 0; i < raw.size();) {
        char32_t c = 0;
        i += encoding_detail::decodeUtf8(raw, i, c);
        if (!appendAsCp1252(line.text, c)) {
            line.lostCharacters = true;
        }
    }
}

}  // namespace

WordLineReader::WordLineReader(std::streambuf* input) : source(input) {
    for (int i = 0; i < 3 && source != nullptr; ++i) {
        const int b = source->sbumpc();
        if (b == endOfFile) {
            break;
        }
        head.push_back(static_cast<char>(b));
    }
    if (head.starts_with("\xEF\xBB\xBF")) {
        // Past the mark, or the first line would begin with it and a header there would not start
        // with its bracket.
        headUsed = 3;
    } else if (head.starts_with("\xFF\xFE")) {
        encoding = Encoding::Utf16LittleEndian;
        headUsed = 2;
    } else if (head.starts_with("\xFE\xFF")) {
        encoding = Encoding::Utf16BigEndian;
        headUsed = 2;
    }
}

int WordLineReader::takeByte() {
    if (headUsed < head.size()) {
        // Unsigned, or a byte 0xFF would come out as -1, the end of the file.
        return static_cast<unsigned char>(head[headUsed++]);
    }
    return source == nullptr ? endOfFile : source->sbumpc();
}

int WordLineReader::peekByte() {
    if (headUsed < head.size()) {
        return static_cast<unsigned char>(head[headUsed]);
    }
    return source == nullptr ? endOfFile : source->sgetc();
}

bool WordLineReader::next(WordFileLine& line) {
    return encoding == Encoding::Bytes ? nextByteLine(line) : nextUtf16Line(line);
}

bool WordLineReader::nextByteLine(WordFileLine& line) {
    raw.clear();
    int b = takeByte();
    // Only an end before any byte means no more lines: a last line without a line end still comes
    // out, and a final line end adds no empty one.
    if (b == endOfFile) {
        return false;
    }
    for (; b != endOfFile; b = takeByte()) {
        if (b == '\r') {
            // CR LF is one line end; after a lone CR the peeked byte stays for the next line.
            if (peekByte() == '\n') {
                takeByte();
            }
            break;
        }
        if (b == '\n') {
            break;
        }
        raw.push_back(static_cast<char>(b));
    }
    convertByteLine(raw, line);
    return true;
}

long WordLineReader::takeUnit() {
    if (pendingUnit != noUnit) {
        const long unit = pendingUnit;
        pendingUnit = noUnit;
        return unit;
    }
    const int first = takeByte();
    const int second = first == endOfFile ? endOfFile : takeByte();
    if (second == endOfFile) {
        return -1;  // an odd last byte is no character
    }
    return encoding == Encoding::Utf16LittleEndian ? (second << 8) | first : (first << 8) | second;
}

long WordLineReader::peekUnit() {
    if (pendingUnit == noUnit) {
        pendingUnit = takeUnit();
    }
    return pendingUnit;
}

bool WordLineReader::nextUtf16Line(WordFileLine& line) {
    line.text.clear();
    line.lostCharacters = false;
    long unit = takeUnit();
    if (unit < 0) {
        return false;
    }
    for (; unit >= 0; unit = takeUnit()) {
        if (unit == carriageReturn) {
            if (peekUnit() == lineFeed) {
                takeUnit();
            }
            break;
        }
        if (unit == lineFeed) {
            break;
        }
        char32_t c = static_cast<char32_t>(unit);
        if (isHighSurrogate(unit) && isLowSurrogate(peekUnit())) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(takeUnit()) - 0xDC00);
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            // Only this unit is dropped: one peeked after a lone high half stays pending and is
            // read in its own right.
            line.lostCharacters = true;  // half a pair is no character
            continue;
        }
        if (!appendAsCp1252(line.text, c)) {
            line.lostCharacters = true;
        }
    }
    return true;
}

}  // namespace noosle
