// The word file: groups in brackets, one term per line.
#pragma once

#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "draw/font.h"
#include "platform/encoding.h"

namespace noosle {

struct WordEntry {
    std::string group;
    std::string word;
};

extern std::vector<WordEntry> wordList;     // 1..W used
extern std::vector<std::string> groupList;  // entry 0 is "- nicht gefunden -"
extern int groupIndex;
extern std::string wordFileName;

// Beyond the file's n groups the player may choose all groups as group n + 1 and a group drawn at random as
// n + 2: deliberate, so that one number steps through every choice and the lists need no other entry. The
// settings store these two by their German name behind "[special]", apart from the names of the groups and
// whatever language the game shows them in.
constexpr std::string_view allGroupsToken = "[special]Alle Gruppen"_cp;
constexpr std::string_view randomGroupToken = "[special]Zufällige Auswahl"_cp;

// In the bold font, the room inside the rounded ends of the play screen's word bar: both the line as read and
// every state the play screen shows of its term (capitals, umlauts folded, letters hidden or not) stay below.
constexpr int wordWidthLimit = 550;
constexpr int groupNameLimit = 130;   // in the regular font

// The file's lines into wordList and groupList, and nothing else. Only terms the board can play and the
// word bar holds are kept, and only a group with such a term is a group (groupIndex 0 until mapWordGroup).
// Terms are measured in the fonts the play screen shows them in.
void readWordFile(const std::string& path, const Fonts& fonts);
std::string fileNameOf(const std::string& path);
std::string foldWord(const std::string& line);
int groupCount();  // n, the number of groups
void resetWordFile();

// A word file's lines into wordList and groupList (groupIndex 0). No source reads as an empty file.
void readWordLines(std::streambuf* source, const Fonts& fonts);
void readWordBytes(std::string_view bytes, const Fonts& fonts);
// Turns wordGroup into groupIndex; true when wordGroup had to be reset to the first group.
bool mapWordGroup();

}  // namespace noosle
