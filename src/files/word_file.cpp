#include "files/word_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ios>
#include <optional>
#include <unordered_map>
#include <utility>

#include "base/letters.h"
#include "base/names.h"
#include "draw/text.h"
#include "files/safe_file.h"
#include "files/word_lines.h"
#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {


bool isHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// The settings file cannot hold a double quote, so a group name keeps a single quote in its place;
// then the stored choice always finds its group again.
std::string storableName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '"') {
            c = '\'';
        }
    }
    return out;
}

// The play screen shows a term in capitals with its umlauts folded, each letter with a button as itself or as
// the mark that hides it: the widest of those states has the wider of the two at every such letter, and
// hidden, revealed and every state between are no wider. Measured per byte once a reading, in the current font.
using ShownWidths = std::array<int, 256>;

ShownWidths widestShownWidths(const Font& font) {
    ShownWidths widths{};
    const int mark = textWidth(font, std::string_view(&hiddenMark, 1));
    for (std::size_t code = 0; code < widths.size(); ++code) {
        const char c = static_cast<char>(code);
        const int letter = textWidth(font, std::string_view(&c, 1));
        widths[code] = hasButton(c) ? std::max(letter, mark) : letter;
    }
    return widths;
}

// A term the board cannot play would be won at once for nothing, and a group of nothing else would deal
// no word at all; a term wider than the bar's room would run over its ends.
bool playable(std::string_view word, const ShownWidths& widths) {
    long long width = 0;
    for (const char c : word) {
        width += widths[static_cast<unsigned char>(c)];
    }
    return hasGuessableLetter(word) && width < wordWidthLimit;
}

// A header whose characters were all left out by the conversion still names its group, so that its
// words never join the group above.
std::string headerName(std::string_view line, bool lostCharacters) {
    const std::string_view name = line.substr(1, line.size() - 2);
    if (lostCharacters && trimBlanks(name).empty()) {
        return "?";
    }
    return storableName(name);
}

// A plain list (a dictionary, a teacher's list) has no group line: all of it is one group, named as the file
// without its extension, as the screen shows a file's name.
std::string plainGroupName(std::string_view fileName, const Fonts& fonts) {
    if (fileName.empty()) {
        return {};
    }
    const std::string stem = std::filesystem::path(fileName).stem().string();
    std::string name = storableName(fileNameForDisplay(trimBlanks(stem).empty() ? fileName : stem));
    if (trimBlanks(name).empty()) {
        name = "?";
    }
    return fitText(fonts.regular, name, groupNameLimit);
}

// What a reading carries from line to line: the group the lines stand under and where its terms go, each
// group by the name it compares by, and whether the file has a group line at all.
struct Reading {
    WordLists lists;
    std::string group;
    std::optional<std::size_t> groupAt;  // none until the group takes its first term
    std::unordered_map<std::string, std::size_t> groupsByName;
    bool grouped = false;
};

// A group named again, or in other capitals, is the same group: its terms join the first one's, under the
// name as it first came.
std::size_t groupIndex(Reading& r) {
    if (!r.groupAt) {
        const auto [found, added] = r.groupsByName.try_emplace(lowerAscii(trimBlanks(r.group)), r.lists.groups.size());
        if (added) {
            r.lists.groups.push_back(r.group);
        }
        r.groupAt = found->second;
    }
    return *r.groupAt;
}

void takeLine(Reading& r, std::string_view line, bool lostCharacters, const Fonts& fonts, const ShownWidths& widths) {
    if (isHeader(line)) {
        if (!r.grouped) {
            // A file with group lines keeps no term above its first one: what was taken under the file's
            // name goes.
            r.grouped = true;
            r.lists.words.clear();
            r.lists.groups.clear();
            r.groupsByName.clear();
        }
        r.group = fitText(fonts.regular, headerName(line, lostCharacters), groupNameLimit);
        r.groupAt.reset();
        return;
    }
    if (trimBlanks(r.group).empty() || textWidth(fonts.bold, line) >= wordWidthLimit) {
        return;
    }
    std::string word = foldWord(std::string(line));
    if (!playable(word, widths)) {
        return;
    }
    const std::size_t group = groupIndex(r);
    r.lists.words.push_back(WordEntry{r.lists.groups[group], std::move(word)});
}

void appendFolded(std::string& out, unsigned char c) {
    switch (c) {
        case 0xC4: case 0xE4: out += "AE"; break;
        case 0xD6: case 0xF6: out += "OE"; break;
        case 0xDC: case 0xFC: out += "UE"; break;
        case 0xDF: out += "SS"; break;
        default: out.push_back(upperCp1252(static_cast<char>(c))); break;
    }
}

// Reads from memory without a copy of the bytes.
class MemorySource : public std::streambuf {
public:
    explicit MemorySource(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());  // only ever read
        setg(begin, begin, begin + bytes.size());
    }
};

// The lines of a file that can be read twice, counted by their LF (or, in a file without one, their CR);
// 0 for a source that cannot go back to its start.
std::size_t lineCountOf(std::streambuf& source) {
    if (source.pubseekoff(0, std::ios::cur, std::ios::in) < 0) {
        return 0;
    }
    std::size_t lineFeeds = 0;
    std::size_t carriageReturns = 0;
    for (int b = source.sbumpc(); b != std::char_traits<char>::eof(); b = source.sbumpc()) {
        lineFeeds += b == '\n' ? 1 : 0;
        carriageReturns += b == '\r' ? 1 : 0;
    }
    source.pubseekpos(0, std::ios::in);
    return (lineFeeds > 0 ? lineFeeds : carriageReturns) + 1;
}

}  // namespace

WordLists readWordLines(std::streambuf* source, const Fonts& fonts, std::string_view fileName) {
    Reading r;
    // Made once at its size: a list that grows by doubling would hold the old and the new list at once,
    // half again the memory of a big dictionary.
    if (source != nullptr) {
        r.lists.words.reserve(lineCountOf(*source));
    }
    r.group = plainGroupName(fileName, fonts);
    const ShownWidths widths = widestShownWidths(fonts.bold);
    WordLineReader reader(source);
    WordFileLine line;
    while (reader.next(line)) {
        const std::string_view stripped = trimBlanks(line.text);
        if (!stripped.empty()) {
            takeLine(r, stripped, line.lostCharacters, fonts, widths);
        }
    }
    if (r.lists.words.size() < r.lists.words.capacity() / 2) {
        r.lists.words.shrink_to_fit();  // most lines were no words: headers, blanks, lines under no group
    }
    return std::move(r.lists);
}

WordLists readWordBytes(std::string_view bytes, const Fonts& fonts, std::string_view fileName) {
    MemorySource source(bytes);
    return readWordLines(&source, fonts, fileName);
}

bool mapWordGroup(WordLists& lists, std::string& wordGroup) {
    using Kind = GroupChoice::Kind;
    lists.group = {};
    if (lists.groups.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < lists.groups.size(); ++i) {
        if (sameName(lists.groups[i], wordGroup)) {
            lists.group = {Kind::One, i};
            return false;
        }
    }
    if (sameName(wordGroup, allGroupsToken)) {
        lists.group = {Kind::All, 0};
        return false;
    }
    if (sameName(wordGroup, randomGroupToken)) {
        lists.group = {Kind::Random, 0};
        return false;
    }
    wordGroup = lists.groups.front();
    lists.group = {Kind::One, 0};
    return true;
}

GroupChoice nextGroupChoice(const WordLists& lists) {
    using Kind = GroupChoice::Kind;
    const GroupChoice first = lists.groups.empty() ? GroupChoice{Kind::All, 0} : GroupChoice{Kind::One, 0};
    switch (lists.group.kind) {
        case Kind::None: return first;
        case Kind::One:
            return lists.group.group + 1 < lists.groups.size() ? GroupChoice{Kind::One, lists.group.group + 1}
                                                               : GroupChoice{Kind::All, 0};
        case Kind::All: return {Kind::Random, 0};
        case Kind::Random: return first;
    }
    return first;
}

std::string storedGroup(const WordLists& lists) {
    switch (lists.group.kind) {
        case GroupChoice::Kind::One:
            return lists.group.group < lists.groups.size() ? lists.groups[lists.group.group] : std::string();
        case GroupChoice::Kind::All: return std::string(allGroupsToken);
        case GroupChoice::Kind::Random: return std::string(randomGroupToken);
        case GroupChoice::Kind::None: break;
    }
    return {};
}

WordLists readWordFile(const std::string& path, const Fonts& fonts) {
    RegularFileBuffer file;
    // A file that cannot be opened, or is no file of words at all, reads as an empty one.
    return readWordLines(file.open(path, largestWordFile) ? &file : nullptr, fonts, fileNameOf(path));
}

std::string fileNameOf(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string foldWord(const std::string& line) {
    std::string out;
    out.reserve(line.size() + line.size() / 4);
    for (const char c : line) {
        appendFolded(out, static_cast<unsigned char>(c));
    }
    return out;
}

}  // namespace noosle
