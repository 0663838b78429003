// Any bytes as a word file, measured in the shipped fonts: the lists stay consistent and the group
// choice maps into range. Nothing is written: the mapping's save is left to the caller.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/letters.h"
#include "draw/font.h"
#include "draw/text.h"
#include "files/settings.h"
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
    readWordBytes(bytes, fonts);
    const int n = groupCount();
    if (groupList[0] != "- nicht gefunden -" || (n == 0) != (wordList.size() == 1)) {
        __builtin_trap();
    }
    // Every term can be played and stands on the word bar, hidden and revealed.
    for (std::size_t i = 1; i < wordList.size(); ++i) {
        const std::string& word = wordList[i].word;
        std::string hidden = word;
        for (char& c : hidden) {
            c = hasButton(c) ? hiddenMark : c;
        }
        if (trimBlanks(wordList[i].group).empty() || !hasGuessableLetter(word) ||
            textWidth(fonts.bold, word) >= wordWidthLimit || textWidth(fonts.bold, hidden) >= wordWidthLimit) {
            __builtin_trap();
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (textWidth(fonts.regular, groupList[i]) > groupNameLimit) {
            __builtin_trap();
        }
    }
    settings.wordGroup = size > 0 ? std::string(bytes.substr(0, bytes.size() % 16)) : std::string();
    mapWordGroup();
    if (groupIndex < 0 || groupIndex > n + 2 || (n > 0 && groupIndex == 0)) {
        __builtin_trap();
    }
    return 0;
}
