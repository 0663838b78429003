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

}  // namespace
}  // namespace noosle
