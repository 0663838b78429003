// The word file: groups in brackets, one term per line.
#pragma once

#include <string>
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

void loadWordFile(const std::string& path);
std::string fileNameOf(const std::string& path);
std::string foldWord(const std::string& line);
int groupCount();  // n, the number of groups
void resetWordFile();

}  // namespace noosle
