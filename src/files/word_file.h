// The word file: groups in brackets, one term per line.
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "base/word_lists.h"
#include "draw/font.h"
#include "platform/encoding.h"

namespace noosle {

// The settings store the choice of all groups and of a random group by their German name behind "[special]",
// apart from the names of the groups and whatever language the game shows them in.
constexpr std::string_view allGroupsToken = "[special]Alle Gruppen"_cp;
constexpr std::string_view randomGroupToken = "[special]Zufällige Auswahl"_cp;

// In the bold font, the room inside the rounded ends of the play screen's word bar: both the line as read and
// every state the play screen shows of its term (capitals, umlauts folded, letters hidden or not) stay below.
constexpr int wordWidthLimit = 550;
constexpr int groupNameLimit = 130;   // in the regular font

// The file's lines, and nothing else. Only terms the board can play and the word bar holds are kept, and
// only a group with such a term is a group (none chosen until mapWordGroup); a group named twice, also in
// other capitals (A..Z) or with other blanks at its ends, is one, shown as first named. Terms are measured in
// the fonts the play screen shows them in.
WordLists readWordFile(const std::string& path, const Fonts& fonts);
std::string fileNameOf(const std::string& path);
// The term as the play screen shows it: umlauts and ß spelt out as the board's letters (Ä → AE, ß → SS),
// every other small letter in capitals, accented ones too (é → É), so that the word bar is all capitals.
std::string foldWord(const std::string& line);

// A word file's lines. No source reads as an empty file. A file without any group line is one group named
// after the file (fileName without its extension); without a fileName its lines are no group's.
WordLists readWordLines(std::streambuf* source, const Fonts& fonts, std::string_view fileName = {});
WordLists readWordBytes(std::string_view bytes, const Fonts& fonts, std::string_view fileName = {});
// Finds the stored group (wordGroup) in the lists; true when wordGroup had to be reset to the first group.
bool mapWordGroup(WordLists& lists, std::string& wordGroup);
// The choice after this one as the word file screen steps: each group in turn, all groups, a random group,
// and round to the first group again.
GroupChoice nextGroupChoice(const WordLists& lists);
// The choice as the settings store it in wordGroup: a group's name or a token; empty for none.
std::string storedGroup(const WordLists& lists);

}  // namespace noosle
