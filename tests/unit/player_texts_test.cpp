// The table compiled into the game holds po/de.po as it stands, and its plural rule and placeholders give
// the German the player reads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "po_table/po_file.h"

namespace noosle {
namespace {

// Binary mode keeps the bytes as they lie on disk. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up only in the checks made on the parsed result.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A text that cp1252 cannot hold is recorded as a failure here, but the test goes on with whatever
// was left in out.
std::string cp(std::string_view utf8) {
    std::string out;
    EXPECT_TRUE(utf8ToCp1252(utf8, out)) << utf8;
    return out;
}

TEST(PlayerTexts, TheCompiledTableIsTheGermanPoFileKeyForKey) {
    po::Error error{};
    const std::optional<po::File> german =
        po::parse(readText(std::string(NOOSLE_SOURCE_DIR) + "/po/de.po"), error);
    ASSERT_TRUE(german.has_value()) << error.line << ": " << error.message;
    const TextTable& table = compiledTexts();
    // The two size checks must stop the test: the loop below uses one index for both lists. The
    // second also ties the table's length to the number of Text keys.
    ASSERT_EQ(german->entries.size(), table.entries.size());
    ASSERT_EQ(static_cast<int>(table.entries.size()), textCount);
    EXPECT_EQ(table.pluralForms, german->pluralCount);
    for (std::size_t key = 0; key < table.entries.size(); ++key) {
        const po::Entry& source = german->entries[key];
        const TextEntry& entry = table.entries[key];
        SCOPED_TRACE(source.context);
        EXPECT_EQ(source.forms.front(), source.id);  // German is the source: it translates to itself
        // Fatal, because the form index taken from the po file is used on the arrays of the
        // compiled entry.
        ASSERT_EQ(entry.forms, static_cast<int>(source.forms.size()));
        for (std::size_t form = 0; form < source.forms.size(); ++form) {
            EXPECT_FALSE(entry.utf8[form].empty());
            EXPECT_EQ(entry.utf8[form], source.forms[form]);
            EXPECT_EQ(entry.shown[form], cp(source.forms[form]));
        }
    }
}

// The plural rule takes an unsigned long, so the sign has to be gone before it is asked: -1
// converted as it stands would be a huge number and not get the singular that "-1 Punkt" expects.
// The shown number keeps its sign.
TEST(PlayerTexts, CountedTextsFollowGermanNumberAndSayTheNumber) {
    const struct {
        Text key;
        long count;
        const char* shown;
    } cases[] = {
        {Text::score, 0, "0 Punkte"},
        {Text::score, 1, "1 Punkt"},
        {Text::score, 2, "2 Punkte"},
        {Text::score, 5, "5 Punkte"},
        {Text::score, -1, "-1 Punkt"},
        {Text::score, -2, "-2 Punkte"},
        {Text::highscorePoints, 1, "1 Punkt"},
        {Text::highscorePoints, 100, "100 Punkte"},
        {Text::highscoreEntered, 1, "Sie haben es mit 1 Punkt sogar in den Highscore geschafft!"},
        {Text::highscoreEnteredTimeUp, 5, "Aber Sie haben es mit 5 Punkten in den Highscore geschafft!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownCount(c.key, c.count), c.shown) << c.count;
    }
}

// A placeholder without a value becomes empty, a surplus value is dropped, and a lone percent sign
// at the end stays.
TEST(PlayerTexts, PlaceholdersTakeTheValuesInOrderAndOnlyOnce) {
    const struct {
        std::string_view pattern;
        std::vector<std::string_view> values;
        const char* result;
    } cases[] = {
        {"%s und %d", {"eins", "2"}, "eins und 2"},
        {"%s", {"100%s %d %%"}, "100%s %d %%"},  // a value is never searched for placeholders
        {"100 %% von %d", {"7"}, "100 % von 7"},
        {"%s, %s", {"nur eins"}, "nur eins, "},
        {"ohne", {"zu viel"}, "ohne"},
        {"am Ende %", {}, "am Ende %"},
    };
    for (const auto& c : cases) {
        std::string out;
        // A braced list has its length fixed in the source, so each number of values needs its own
        // call. The default branch reads exactly two; a row with three would lose the last.
        switch (c.values.size()) {
        case 0: out = filled(c.pattern, {}); break;
        case 1: out = filled(c.pattern, {c.values[0]}); break;
        default: out = filled(c.pattern, {c.values[0], c.values[1]}); break;
        }
        EXPECT_EQ(out, c.result) << c.pattern;
    }
}

int everyCountTheLastForm(unsigned long) { return 7; }

TEST(PlayerTexts, AChosenTableServesUntilTheHostTakesItBack) {
    // The table has one entry, so key 0 is the one key that may be looked up while it is in use.
    // The rule's 7 lies past its two forms.
    const TextEntry entries[] = {{2, {"ein Ding", "%d Dinge"}, {"ein Ding", "%d Dinge"}}};
    const TextTable other{entries, everyCountTheLastForm, 2};
    ASSERT_EQ(&playerTexts(), &compiledTexts());
    const std::string compiled(shownText(Text::titleMainMenu));
    ASSERT_FALSE(compiled.empty());
    // The table is used by address, not copied, so it and its entries must live until nullptr puts
    // the compiled one back. The checks in between are not fatal, so that line is reached even
    // when they fail.
    usePlayerTexts(&other);
    EXPECT_EQ(&playerTexts(), &other);
    EXPECT_EQ(shownText(static_cast<Text>(0), 1), "%d Dinge");  // a rule past the forms gets the last
    usePlayerTexts(nullptr);
    EXPECT_EQ(&playerTexts(), &compiledTexts());
    EXPECT_EQ(shownText(Text::titleMainMenu), compiled);
}

}  // namespace
}  // namespace noosle
