// The word file: groups in brackets, one term per line.
#pragma once

#include <streambuf>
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

// A word file's lines into wordList and groupList (groupIndex 0); the current font is left as it was.
// No source reads as an empty file.
void readWordLines(std::streambuf* source);
void readWordBytes(std::string_view bytes);
// Turns wordGroup into groupIndex; true when wordGroup had to be reset to the first group.
bool mapWordGroup();

}  // namespace noosle
