/*
 * Takes stored items one at a time from a byte view, and quotes texts for writing. The reader
 * keeps a single position that only moves forward: each read skips leading blanks and line ends,
 * takes its item, then consumes the separator after it. Calls must therefore come in the order the
 * items were written. Malformed input raises no error, so a caller has to check the values it
 * gets.
 */
#include "files/item_reader.h"

#include <climits>

namespace noosle {

namespace {

constexpr char quote = '"';
constexpr char quoteStandIn = '\'';

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

void ItemReader::skipBlanksAndLineEnds() {
    while (!atEnd() && (isBlank(peek()) || isLineEnd(peek()))) {
        ++position;
    }
}

void ItemReader::skipBlanks() {
    while (!atEnd() && isBlank(peek())) {
        ++position;
    }
}

bool ItemReader::consumeLineEnd() {
    if (atEnd() || !isLineEnd(peek())) {
        return false;
    }
    const char first = peek();
    ++position;
    if (first == '\r' && !atEnd() && peek() == '\n') {
        ++position;
    }
    return true;
}

// After a quoted text or a number: blanks, then one comma or one line end; anything else stays.
void ItemReader::consumeSeparator() {
    // For "Ann" ,5 the blank and the comma go, leaving 5 next. A stray character stays and begins
    // the next item.
    skipBlanks();
    if (!atEnd() && peek() == ',') {
        ++position;
        return;
    }
    consumeLineEnd();
}

std::string ItemReader::readText() {
    skipBlanksAndLineEnds();
    if (atEnd()) {
        return {};
    }
    if (peek() == quote) {
        ++position;
        std::string text;
        for (;;) {
            // Each pass takes the stretch up to the next quote. From "a""b" the first pass adds a
            // and one quote, the second adds b and ends. Without a closing quote the rest of the
            // data is the text.
            const std::size_t close = data.find(quote, position);
            const std::size_t end = close == std::string_view::npos ? data.size() : close;
            text.append(data.substr(position, end - position));
            position = close == std::string_view::npos ? data.size() : close + 1;
            // A doubled quote is one quote of the text; the old writer never put two quotes inside a text.
            if (close == std::string_view::npos || atEnd() || peek() != quote) {
                break;
            }
            text.push_back(quote);
            ++position;
        }
        consumeSeparator();
        return text;
    }
    const std::size_t start = position;
    // Blanks inside or after an unquoted text are kept; only a comma, a line end or the end of the
    // data closes it.
    while (!atEnd() && peek() != ',' && !isLineEnd(peek())) {
        ++position;
    }
    std::string text(data.substr(start, position - start));
    if (!atEnd() && peek() == ',') {
        ++position;
    } else {
        consumeLineEnd();
    }
    return text;
}

int ItemReader::readInteger() {
    skipBlanksAndLineEnds();
    const std::size_t start = position;
    while (!atEnd() && !isBlank(peek()) && peek() != ',' && !isLineEnd(peek())) {
        ++position;
    }
    // The whole item is passed over even when only its start is a number: 12abc gives 12, and a
    // bare comma gives 0.
    const int value = leadingInteger(data.substr(start, position - start));
    consumeSeparator();
    return value;
}

int leadingInteger(std::string_view item) {
    std::size_t i = 0;
    bool negative = false;
    if (i < item.size() && (item[i] == '-' || item[i] == '+')) {
        negative = item[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i) {
        value = value * 10 + (item[i] - '0');
        // The cap is one above INT_MAX so that -2147483648 still comes out exact; a positive value
        // is cut to INT_MAX below. Capping at each digit also keeps the multiplication from
        // overflowing.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;  // held here; the range checks take over
        }
    }
    value = negative ? -value : value;
    if (value > INT_MAX) {
        value = INT_MAX;
    }
    return static_cast<int>(value);
}

std::string quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back(quote);
    for (const char c : text) {
        out.push_back(c == quote ? quoteStandIn : c);
    }
    out.push_back(quote);
    return out;
}

std::string quotedExactly(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back(quote);
    for (const char c : text) {
        out.push_back(c);
        if (c == quote) {
            out.push_back(quote);
        }
    }
    out.push_back(quote);
    return out;
}

}  // namespace noosle
