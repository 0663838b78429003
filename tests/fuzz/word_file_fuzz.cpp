// Any bytes as a word file, measured in the shipped fonts: the lists stay consistent and the group
// choice maps into range. Nothing is written: the mapping's save is left to the caller.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/letters.h"
#include "draw/font.h"
#include "draw/text.h"
#include "files/word_file.h"

using namespace noosle;

namespace {
Fonts fonts;  // loaded once for every input
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    loadFonts(fonts, std::string(NOOSLE_SOURCE_DIR) + "/runtime");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WordLists lists = readWordBytes(bytes, fonts);
    if (lists.groups.empty() != lists.words.empty() || lists.group != GroupChoice{}) {
        __builtin_trap();
    }
    // Every term can be played and stands on the word bar, hidden and revealed.
    for (const WordEntry& entry : lists.words) {
        const std::string& word = entry.word;
        std::string hidden = word;
        for (char& c : hidden) {
            c = hasButton(c) ? hiddenMark : c;
        }
        if (trimBlanks(entry.group).empty() || !hasGuessableLetter(word) ||
            textWidth(fonts.bold, word) >= wordWidthLimit || textWidth(fonts.bold, hidden) >= wordWidthLimit) {
            __builtin_trap();
        }
    }
    for (const std::string& group : lists.groups) {
        if (textWidth(fonts.regular, group) > groupNameLimit) {
            __builtin_trap();
        }
    }
    std::string wordGroup = size > 0 ? std::string(bytes.substr(0, bytes.size() % 16)) : std::string();
    mapWordGroup(lists, wordGroup);
    const GroupChoice chosen = lists.group;
    const bool inRange = chosen.kind != GroupChoice::Kind::One || chosen.group < lists.groups.size();
    if (!inRange || (!lists.groups.empty() && chosen.kind == GroupChoice::Kind::None)) {
        __builtin_trap();
    }
    return 0;
}
