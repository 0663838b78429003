#include "files/word_file.h"

#include "draw/text.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "platform/encoding.h"

namespace noosle {

std::vector<WordEntry> wordList(1);
std::vector<std::string> groupList{"- nicht gefunden -"};
int groupIndex = 0;
std::string wordFileName;

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view boldFont = "Comic_Bold";
constexpr std::string_view regularFont = "Comic";

std::string_view notFound() { return "- nicht gefunden -"_cp; }
std::string_view allGroups() { return "[special]Alle Gruppen"_cp; }
std::string_view randomGroup() { return "[special]Zufällige Auswahl"_cp; }

std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < bytes.size()) {
        lines.push_back(bytes.substr(start));
    }
    return lines;
}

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

void takeLine(std::string_view line, std::string& currentGroup) {
    if (isHeader(line)) {
        currentGroup = fitText(storableName(line.substr(1, line.size() - 2)), regularFont, groupNameLimit);
        return;
    }
    if (trimBlanks(currentGroup).empty() || textWidth(line) >= wordWidthLimit) {
        return;
    }
    // Entry 0 is not a group: a first group that happens to be named like it still gets its entry.
    if (groupList.size() == 1 || groupList.back() != currentGroup) {
        groupList.push_back(currentGroup);
    }
    wordList.push_back(WordEntry{currentGroup, foldWord(std::string(line))});
}

void appendFolded(std::string& out, unsigned char c) {
    switch (c) {
        case 0xC4: case 0xE4: out += "AE"; break;
        case 0xD6: case 0xF6: out += "OE"; break;
        case 0xDC: case 0xFC: out += "UE"; break;
        case 0xDF: out += "SS"; break;
        default: out.push_back(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c)); break;
    }
}

}  // namespace

std::vector<std::string> wordFileLines(std::string_view bytes) {
    const bool marked = bytes.substr(0, byteOrderMark.size()) == byteOrderMark;
    if (marked) {
        bytes.remove_prefix(byteOrderMark.size());
    }
    const bool utf8 = marked || looksLikeUtf8(bytes);
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(bytes)) {
        std::string converted;
        if (!utf8) {
            lines.emplace_back(line);
        } else if (utf8ToCp1252(line, converted)) {
            lines.push_back(std::move(converted));
        }
    }
    return lines;
}

void readWordBytes(std::string_view bytes) {
    groupList.assign(1, std::string(notFound()));
    wordList.assign(1, WordEntry{});
    groupIndex = 0;
    std::string currentGroup;
    const int remembered = currentFont;
    selectFont(boldFont);
    for (const std::string& line : wordFileLines(bytes)) {
        const std::string_view stripped = trimBlanks(line);
        if (!stripped.empty()) {
            takeLine(stripped, currentGroup);
        }
    }
    currentFont = remembered;
}

bool mapWordGroup() {
    const int n = groupCount();
    if (n == 0) {
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        if (sameName(groupList[i], settings.wordGroup)) {
            groupIndex = i;
            return false;
        }
    }
    if (sameName(settings.wordGroup, allGroups())) {
        groupIndex = n + 1;
        return false;
    }
    if (sameName(settings.wordGroup, randomGroup())) {
        groupIndex = n + 2;
        return false;
    }
    settings.wordGroup = groupList[1];
    groupIndex = 1;
    return true;
}

void loadWordFile(const std::string& path) {
    readWordBytes(readWholeFile(path));
    if (mapWordGroup()) {
        saveSettings();
    }
    selectFont(regularFont);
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

int groupCount() { return static_cast<int>(groupList.size()) - 1; }

void resetWordFile() {
    wordList.assign(1, WordEntry{});
    groupList.assign(1, std::string(notFound()));
    groupIndex = 0;
    wordFileName.clear();
}

}  // namespace noosle
