#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"

namespace noosle {
namespace {

TEST(FileNameForDisplay, Utf8BecomesTheCodePageWithQuestionMarksForTheRest) {
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"W\xC3\xB6rter.txt", "W\xF6rter.txt"},
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA.txt", "?\xF3" "d?.txt"},  // Łódź: Ł and ź are not in the code page
        {"Lieder \xF0\x9F\x8E\xB5.ogg", "Lieder ?.ogg"},
        {"\xE2\x82\xAC.txt", "\x80.txt"},       // the euro sign has its byte
        {"W\xF6rter.txt", "W\xF6rter.txt"},     // not UTF-8: a name stored by an older version
        {"plain.txt", "plain.txt"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fileNameForDisplay(c.name), c.shown) << c.name;
    }
}

TEST(PlainLetters, LettersTheCodePageLacksLoseOnlyTheirMarks) {
    const std::pair<char32_t, int> cases[] = {
        {U'Ł', 'L'}, {U'ő', 'o'}, {U'č', 'c'}, {U'Ș', 'S'}, {U'ſ', 's'}, {U'ž', 0x9E}, {U'é', 0xE9},
        {U'Ω', -1},  {0x1F600, -1}, {0x0301, -1}, {U'€', 0x80}, {U'ı', 'i'}, {U'Ÿ', 0x9F}};
    for (const auto& [c, byte] : cases) {
        EXPECT_EQ(cp1252OrPlainLetter(c), byte) << static_cast<unsigned>(c);
    }
}

// What the player types keeps every character it can: a letter the fonts lack as its plain letter, as in the
// word files, and only what has no form at all left out, the rest of the text kept around it.
TEST(FoldTypedText, LettersTheCodePageLacksFoldAndOnlyWhatHasNoFormIsLeftOut) {
    const struct {
        std::string typed;
        std::string folded;
        const char* what;
    } cases[] = {
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xF3" "dz", "Łódź: Ł and ź fold, ó is the code page's"},
        {"Zo\xC3\xAB\xF0\x9F\x98\x80!", "Zo\xEB!", "an emoji left out"},
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "", "an emoji with its skin tone: nothing"},
        {"e\xCC\x81", "e", "a combining accent has no form of its own"},
        {"\xE2\x82\xAC" "5", "\x80" "5", "the euro sign has its byte"},
        {"a\xC3" "b\x80", "ab", "bytes that are not UTF-8"},
        {"", "", "nothing typed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foldUtf8ToCp1252(c.typed), c.folded) << c.what;
    }
}

}  // namespace
}  // namespace noosle
