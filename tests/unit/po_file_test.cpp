// The .po reader and the table it builds: what a translator writes reaches the game, and what would show a
// wrong or broken text stops the build with the line to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "po_table/po_file.h"

namespace noosle::po {
namespace {

const std::string germanHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";

// One entry of each sort: a plain text, a counted one with a form per plural, and one spread over
// several quoted lines with escapes. The tests rely on this order for their indexes.
const std::string germanBody =
    "# a comment\n"
    "msgctxt \"quit\"\n"
    "msgid \"Noosle wirklich beenden?\"\n"
    "msgstr \"Noosle wirklich beenden?\"\n\n"
    "#, c-format\n"
    "msgctxt \"score\"\n"
    "msgid \"%d Punkt\"\n"
    "msgid_plural \"%d Punkte\"\n"
    "msgstr[0] \"%d Punkt\"\n"
    "msgstr[1] \"%d Punkte\"\n\n"
    "msgctxt \"help\"\n"
    "msgid \"\"\n"
    "\"Aufruf: \\\"noosle\\\"\\n\"\n"
    "\"\\tMehr in \\\\man\\n\"\n"
    "msgstr \"\"\n"
    "\"Aufruf: \\\"noosle\\\"\\n\"\n"
    "\"\\tMehr in \\\\man\\n\"\n";

// On a parse error the failure is recorded and an empty File returned, so a caller must check the
// number of entries before it indexes them.
File parsed(const std::string& text) {
    Error error{};
    const std::optional<File> file = parse(text, error);
    EXPECT_TRUE(file.has_value()) << error.line << ": " << error.message;
    return file.value_or(File{});
}

TEST(PoFile, ReadsKeysTextsPluralsEscapesAndTheRule) {
    const File file = parsed(germanHeader + germanBody);
    ASSERT_EQ(file.entries.size(), 3u);
    EXPECT_EQ(file.pluralCount, 2);
    EXPECT_EQ(file.pluralRule, "(n != 1)");
    EXPECT_EQ(file.entries[0].context, "quit");
    EXPECT_EQ(file.entries[0].forms, std::vector<std::string>{"Noosle wirklich beenden?"});
    EXPECT_FALSE(file.entries[0].counted());
    EXPECT_EQ(file.entries[1].idPlural, "%d Punkte");
    EXPECT_EQ(file.entries[1].forms, (std::vector<std::string>{"%d Punkt", "%d Punkte"}));
    // The quoted lines after the empty msgid are joined without anything between them; the line
    // breaks in the result come from the \n escapes alone.
    EXPECT_EQ(file.entries[2].id, "Aufruf: \"noosle\"\n\tMehr in \\man\n");
    EXPECT_EQ(file.entries[2].forms.front(), file.entries[2].id);
    EXPECT_EQ(file.entries[2].line, 18);
}

// A fault inside one line is reported at that line, a fault of the entry as a whole at the entry's
// first line. The unclosed msgstr is the third line of its body, 5 + 3 = 8, while a missing msgstr
// or a missing plural form gives 6. A skipped form number, [2] straight after [0], is reported
// where it stands, at 10.
TEST(PoFile, RefusesWhatWouldShowAWrongTextWithItsLine) {
    const struct {
        std::string body;
        int line;
    } cases[] = {
        {"msgid \"Ohne Schlüssel\"\nmsgstr \"x\"\n", 6},
        {"msgctxt \"two words\"\nmsgid \"a\"\nmsgstr \"a\"\n", 6},
        {"msgctxt \"a\"\nmsgid \"a\"\n", 6},
        {"msgctxt \"a\"\nmsgid \"a\"\nmsgstr \"a\n", 8},
        {"msgctxt \"a\"\nmsgid \"a\\q\"\nmsgstr \"a\"\n", 7},
        {"msgctxt \"a\"\nmsgid \"a\" \"b\"\nmsgstr \"a\"\n", 7},
        {"msgctxt \"a\"\nmsgid \"%d a\"\nmsgid_plural \"%d b\"\nmsgstr[0] \"a\"\n", 6},
        {"msgctxt \"a\"\nmsgid \"%d a\"\nmsgid_plural \"%d b\"\nmsgstr[0] \"a\"\nmsgstr[2] \"b\"\n", 10},
        {"msgctxt \"a\"\nmsgid \"a\"\nmsgstr[0] \"a\"\n", 8},
        {"msgfoo \"a\"\n", 6},
    };
    for (const auto& c : cases) {
        Error error{};
        EXPECT_FALSE(parse(germanHeader + c.body, error).has_value()) << c.body;
        EXPECT_EQ(error.line, c.line) << c.body << error.message;
        EXPECT_FALSE(error.message.empty());
    }
}

// The body is the one that parses under the good header, so a refusal here can come from the
// header alone. Both a count of 0 and one of 7 are refused, as is a rule with an unclosed bracket
// or a call in it, and a file that begins without any header.
TEST(PoFile, RefusesAHeaderWithoutAUsablePluralRuleOrCharset) {
    const std::string headers[] = {
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\nPlural-Forms: nplurals=2; plural=(n != 1);\\n\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=2; plural=system(\\\"x\\\");\\n\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=0; plural=0;\\n\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=7; plural=n;\\n\"\n",
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=2; plural=(n != 1;\\n\"\n",
        "",
    };
    for (const std::string& header : headers) {
        Error error{};
        EXPECT_FALSE(parse(header + germanBody, error).has_value()) << header;
    }
}

// "n) != (1" has as many closing brackets as opening ones, so comparing their numbers is not
// enough: no bracket may close before it was opened. Names other than n and anything after a
// semicolon are refused too.
TEST(PluralRule, TakesTheRulesOfGettextsLanguagesAndNothingElse) {
    const std::pair<const char*, bool> cases[] = {
        {"(n != 1)", true},
        {"0", true},
        {"(n > 1)", true},
        {"(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)", true},
        {"n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5", true},
        {"", false},
        {"(n != 1", false},
        {"n) != (1", false},
        {"abort()", false},
        {"n; int x", false},
    };
    for (const auto& [rule, good] : cases) {
        EXPECT_EQ(isPluralRule(rule), good) << rule;
    }
}

// The result has one letter for each conversion, so two texts can be compared by comparing these
// strings. A doubled percent sign adds nothing; an unknown conversion and a lone percent sign each
// add a question mark, which is why the last case gives two.
TEST(Placeholders, AreTheConversionsInOrder) {
    EXPECT_EQ(placeholders("Sie haben es mit %d Punkten, %s!"), "ds");
    EXPECT_EQ(placeholders("100 %% sicher"), "");
    EXPECT_EQ(placeholders("%x und %"), "??");
}

File translation(const std::string& header, const std::string& body) { return parsed(header + body); }

// The translation lists score, quit and an unknown key, in another order than the German file and
// without help. The table must still follow the German order, because the game finds a text by its
// position.
TEST(TextTable, TakesTheTranslationAndShowsGermanWhereItHasNone) {
    const File german = parsed(germanHeader + germanBody);
    const std::string threeForms =
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n>=2 && n<=4 ? 1 : 2);\\n\"\n\n";
    const File other = translation(threeForms,
                                   "msgctxt \"score\"\nmsgid \"%d Punkt\"\nmsgid_plural \"%d Punkte\"\n"
                                   "msgstr[0] \"%d bod\"\nmsgstr[1] \"%d body\"\nmsgstr[2] \"%d bodů\"\n\n"
                                   "#, fuzzy\nmsgctxt \"quit\"\nmsgid \"Noosle wirklich beenden?\"\n"
                                   "msgstr \"Vielleicht\"\n\n"
                                   "msgctxt \"gone\"\nmsgid \"Alt\"\nmsgstr \"Old\"\n");
    std::vector<std::string> notes;
    Error error{};
    const std::optional<Table> table = buildTable(german, other, notes, error);
    ASSERT_TRUE(table.has_value()) << error.message;
    // The number of forms comes from the translation's header, not from the German one: score has
    // two forms in German and three here.
    EXPECT_EQ(table->pluralCount, 3);
    // Fatal, since the checks below index all three entries.
    ASSERT_EQ(table->entries.size(), 3u);
    EXPECT_EQ(table->entries[0].key, "quit");
    EXPECT_EQ(table->entries[0].forms, std::vector<std::string>{"Noosle wirklich beenden?"});  // fuzzy: German
    EXPECT_EQ(table->entries[1].forms, (std::vector<std::string>{"%d bod", "%d body", "%d bodů"}));
    EXPECT_EQ(table->entries[2].key, "help");
    EXPECT_EQ(table->entries[2].forms.front(), german.entries[2].id);  // missing: German
    EXPECT_EQ(notes.size(), 3u);  // quit, help, and the key German does not have
}

// Each body has to parse, as translation records a failure otherwise, so the refusal is left to
// buildTable. The first adds a placeholder German does not have, the second takes a string where
// German gives a number, and the third is sound in its texts but has the same key twice.
TEST(TextTable, RefusesPlaceholdersThatWouldFillTheWrongValue) {
    const File german = parsed(germanHeader + germanBody);
    const std::string bodies[] = {
        "msgctxt \"quit\"\nmsgid \"Noosle wirklich beenden?\"\nmsgstr \"Quit %s?\"\n",
        "msgctxt \"score\"\nmsgid \"%d Punkt\"\nmsgid_plural \"%d Punkte\"\nmsgstr[0] \"%s point\"\n"
        "msgstr[1] \"%d points\"\n",
        "msgctxt \"quit\"\nmsgid \"Noosle wirklich beenden?\"\nmsgstr \"Quit\"\n\nmsgctxt \"quit\"\n"
        "msgid \"Noosle wirklich beenden?\"\nmsgstr \"Quit\"\n",
    };
    for (const std::string& body : bodies) {
        std::vector<std::string> notes;
        Error error{};
        EXPECT_FALSE(buildTable(german, translation(germanHeader, body), notes, error).has_value()) << body;
    }
    // A singular form may say its number in words.
    std::vector<std::string> notes;
    Error error{};
    // The singular form drops its %d and is accepted, while the plural form keeps it. Compare the
    // refused body above, whose singular has a placeholder of the wrong kind rather than none.
    EXPECT_TRUE(buildTable(german,
                           translation(germanHeader, "msgctxt \"score\"\nmsgid \"%d Punkt\"\nmsgid_plural \"%d "
                                                     "Punkte\"\nmsgstr[0] \"one point\"\nmsgstr[1] \"%d points\"\n"),
                           notes, error)
                    .has_value())
        << error.message;
}

}  // namespace
}  // namespace noosle::po
