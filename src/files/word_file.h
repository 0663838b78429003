// The word file: groups in brackets, one term per line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace noosle {

struct WordEntry {
    std::string group;
    std::string word;
};

extern std::vector<WordEntry> wordList;     // 1..W used
extern std::vector<std::string> groupList;  // entry 0 is "- nicht gefunden -"
extern int groupIndex;
extern std::string wordFileName;

constexpr int wordWidthLimit = 550;   // in Comic_Bold, measured on the line as read
constexpr int groupNameLimit = 130;   // in Comic

void loadWordFile(const std::string& path);
std::string fileNameOf(const std::string& path);
std::string foldWord(const std::string& line);
int groupCount();  // n, the number of groups
void resetWordFile();

// The file's bytes into wordList and groupList (groupIndex 0); the current font is left as it was.
// A UTF-8 file (byte-order mark, or valid UTF-8 with a multi-byte sequence) is read as code page 1252.
void readWordBytes(std::string_view bytes);
// Turns wordGroup into groupIndex; true when wordGroup had to be reset to the first group.
bool mapWordGroup();

// The lines of a file: CR LF, lone CR and lone LF end a line; UTF-8 lines converted to code page 1252,
// and a line the code page cannot hold left out.
std::vector<std::string> wordFileLines(std::string_view bytes);

}  // namespace noosle
