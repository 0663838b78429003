/*
 * Loads small word files with made-up fonts and compares the groups, words, chosen group and
 * stored settings that result. The fixture's loadWordFile puts the path into files.settings and
 * calls the real loader, which fills files.words and may change and save the stored group. The
 * fonts have known widths, so that the limits of 549 and 130 pixels can be counted in characters.
 * Other tests call foldWord, WordLineReader and fileNameOf directly, without the fixture. Expected
 * words and group names are in code page 1252, whatever the file's encoding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/text.h"
#include "files/game_files.h"
#include "files/player_files.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "files/word_lines.h"
#include "platform/encoding.h"
#include "support/frame_driver.h"
#include "test_font.h"

namespace noosle {
namespace {

using testing::makeFont;
using testing::TestGlyph;

// Every code as wide as given, without ink: widths count characters.
std::string evenFont(int width) {
    std::map<unsigned char, TestGlyph> glyphs;
    for (int code = firstGlyphCode; code < firstGlyphCode + glyphCount; ++code) {
        glyphs[static_cast<unsigned char>(code)] = TestGlyph{width, {std::string(width, '.')}};
    }
    return testing::fontBytes(width, 1, glyphs);
}

std::vector<std::pair<std::string, std::string>> wordsOf(const WordLists& lists) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const WordEntry& entry : lists.words) {
        out.emplace_back(entry.group, entry.word);
    }
    return out;
}

// A line read after a short term, and whether the reader kept it.
struct KeptCase {
    std::string name;
    std::string line;
    bool kept;
};

class WordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.folder.path = folder.file("data");
        // Comic 2 px a character for group names, Comic_Bold 1 px for the words.
        fonts.regular = makeFont("Comic", evenFont(2));
        // boldFont is called here and not in a constructor, because a virtual call while the base
        // class is being constructed would not reach the override of a derived fixture.
        fonts.bold = makeFont("Comic_Bold", boldFont());
    }
    virtual std::string boldFont() const { return evenFont(1); }
    template <std::size_t n>
    void expectKept(const KeptCase (&cases)[n]) {
        for (const auto& c : cases) {
            // The term kurz is short enough to be kept with either bold font. Two words therefore
            // mean that the line under test was kept too, and one that it was dropped.
            loadWordFile(write("w.txt", "[G]\nkurz\n" + c.line + "\n"));
            EXPECT_EQ(files.words.words.size(), c.kept ? 2u : 1u) << c.name;
        }
    }

    std::vector<std::string> groupsRead() const { return files.words.groups; }
    std::vector<std::pair<std::string, std::string>> wordsRead() const { return wordsOf(files.words); }
    void loadWordFile(const std::string& path) {
        files.settings.wordFile = path;
        // The member hides the function of the same name, so the call has to name the namespace.
        noosle::loadWordFile(files, fonts);
    }

    Fonts fonts;
    PlayerFiles files;

    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = folder.file(name);
        // Binary mode keeps line ends and odd bytes as given. The unnamed stream is closed at the
        // end of the statement, so the file is complete before it is loaded.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    testing::ProgramFolder folder{testing::ProgramFolder::Content::Full};
};

// Umlauts and ß become the board's letters; every other small letter of the code page becomes its capital,
// so that the word bar shows no small letter among capitals. Signs and letters without a capital stay.
TEST(FoldWord, SpellsOutUmlautsAndCapitalisesEverySmallLetter) {
    // Folding can lengthen a word: Größe with 5 letters becomes GROESSE with 7. The capitals of ÿ,
    // š, œ and ž do not lie 0x20 below them as those of the other small letters do. The signs ÷
    // and × are 0x20 apart like a pair of letters and must still stay as they are.
    const struct {
        std::string_view line;
        std::string_view folded;
    } cases[] = {{"Größe"_cp, "GROESSE"}, {"Fußball"_cp, "FUSSBALL"}, {"Äpfelsüß"_cp, "AEPFELSUESS"},
                 {"Café au lait"_cp, "CAFÉ AU LAIT"_cp}, {"Öl-Ära 2 Ü"_cp, "OEL-AERA 2 UE"}, {"", ""},
                 {"àáâãåæçèéêëìíîïðñòóôõøùúûýþÿšœž"_cp, "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝÞŸŠŒŽ"_cp},
                 {"ÀÉŸŠ already capitals"_cp, "ÀÉŸŠ ALREADY CAPITALS"_cp},
                 {"µ ª º ÷ × ƒ € 1-2?"_cp, "µ ª º ÷ × ƒ € 1-2?"_cp}};
    for (const auto& c : cases) {
        EXPECT_EQ(foldWord(std::string(c.line)), c.folded) << c.line;
    }
}

TEST_F(WordFileTest, LineRulesGroupsAndWords) {
    // A group is listed when its first kept term arrives, not at its header: A, holding only the
    // term 1 at first, comes after B once y is read. Any header, even an empty one, ends the
    // naming after the file. Blanks around a header line are ignored but a tab is not, so [z]
    // behind a tab is a word. Names match regardless of outer blanks and the case of A-Z, and the
    // first spelling stays.
    const struct {
        std::string name;
        std::string file;
        std::vector<std::string> groups;
        std::vector<std::pair<std::string, std::string>> words;
    } cases[] = {
        {"empty", "", {}, {}},
        {"no header: one group named after the file", "Hund\r\nKatze\r\n", {"w"}, {{"w", "HUND"}, {"w", "KATZE"}}},
        {"lines above the first header stay out", "Hund\r\n[Tiere]\r\nKatze", {"Tiere"}, {{"Tiere", "KATZE"}}},
        {"an empty header is a header", "Hund\n[]\nKatze\n", {}, {}},
        {"header without words", "[Leer]\r\n[Tiere]\r\nHund", {"Tiere"}, {{"Tiere", "HUND"}}},
        {"a header again is one group", "[A]\nx\n[B]\ny\n[A]\nz\n", {"A", "B"}, {{"A", "X"}, {"B", "Y"}, {"A", "Z"}}},
        {"in other capitals and blanks, as first named", "[ Tier]\nx\n[B]\ny\n[tier ]\nz\n", {" Tier", "B"},
         {{" Tier", "X"}, {"B", "Y"}, {" Tier", "Z"}}},
        {"an umlaut's case is another name", "[\xC4pfel]\nx\n[\xE4pfel]\ny\n", {"\xC4pfel", "\xE4pfel"},
         {{"\xC4pfel", "X"}, {"\xE4pfel", "Y"}}},
        {"empty header drops", "[  ]\nx\n[]\ny\n[G]\nz", {"G"}, {{"G", "Z"}}},
        {"blanks kept inside brackets", "  [ G ]  \r  ein Wort  \r", {" G "}, {{" G ", "EIN WORT"}}},
        {"half brackets are words", "[G]\n[x\ny]\n\t[z]\n", {"G"}, {{"G", "[X"}, {"G", "Y]"}, {"G", "\t[Z]"}}},
        {"named like entry 0", "[- nicht gefunden -]\nx\n", {"- nicht gefunden -"}, {{"- nicht gefunden -", "X"}}},
        {"blank lines skipped", "[G]\r\n\r\n   \r\n\n\rx\r\n", {"G"}, {{"G", "X"}}},
        {"terms without a letter A-Z are no terms", "[G]\n2024\n-- ?!\n\xE9\xE9\nCaf\xE9\n", {"G"}, {{"G", "CAF\xC9"}}},
        {"a group of them is no group", "[Jahre]\n1989\n2001\n[Tiere]\nHund\n", {"Tiere"}, {{"Tiere", "HUND"}}},
        {"nor are two", "[Jahre]\n1989\n[Zeichen]\n?!\n", {}, {}},
        {"its name comes back with a term", "[A]\n1\n[B]\nx\n[A]\ny\n", {"B", "A"}, {{"B", "X"}, {"A", "Y"}}},
    };
    for (const auto& c : cases) {
        loadWordFile(write("w.txt", c.file));
        EXPECT_EQ(groupsRead(), c.groups) << c.name;
        EXPECT_EQ(wordsRead(), c.words) << c.name;
        // The stored group name carries over from row to row and falls back to the first group
        // where the new file lacks it. A row whose second group has the name stored by the row
        // before would therefore choose index 1 and fail here.
        const GroupChoice first{GroupChoice::Kind::One, 0};
        EXPECT_EQ(files.words.group, c.groups.empty() ? GroupChoice{} : first) << c.name;
    }
}

TEST_F(WordFileTest, WordWidthIsMeasuredInBoldOnTheLineAsReadAndAsShown) {
    // A term may be at most 549 px wide, both as read and as folded. 547 x and one ü are 548 px as
    // read and 549 px with UE; one x more makes 550. The 49 sharp s fit as read, 500 + 49, but
    // show as 500 + 98.
    const KeptCase cases[] = {
        {"549 px as read", std::string(549, 'b'), true},
        {"550 px as read", std::string(550, 'a'), false},
        {"548 px as read, 549 folded", std::string(547, 'x') + "\xFC", true},
        {"549 px as read, 550 folded", std::string(548, 'x') + "\xE4", false},
        {"a sharp s shows as two letters", std::string(500, 'x') + std::string(49, '\xDF'), false},
    };
    expectKept(cases);
}

// Letters 1 px wide, but the mark that hides a letter 2 px and W 3 px.
class ShownWidthTest : public WordFileTest {
protected:
    std::string boldFont() const override {
        std::map<unsigned char, TestGlyph> glyphs;
        for (int code = firstGlyphCode; code < firstGlyphCode + glyphCount; ++code) {
            glyphs[static_cast<unsigned char>(code)] = TestGlyph{1, {"."}};
        }
        // These two come after the loop, which would otherwise set them back to 1 px. Small w
        // keeps its 1 px, so the cases with w show that the folded capital is measured.
        glyphs['_'] = TestGlyph{2, {".."}};
        glyphs['W'] = TestGlyph{3, {"..."}};
        return testing::fontBytes(3, 1, glyphs);
    }
};

// The play screen shows each letter with a button as itself or as the mark that hides it, so the wider of
// the two counts at every such letter; digits, blanks and letters without a button always show as they are.
TEST_F(ShownWidthTest, EveryStateOfTheShownTermIsMeasured) {
    // A hidden letter takes 2 px, so 274 of them make 548. The digits row is 540 + 2 * 2 = 544 px
    // and would be far too wide if digits were hidden. In the last row a is wider hidden and w
    // wider revealed: 100 * 2 + 117 * 3 = 551 px, although all hidden gives only 434 and all
    // revealed 451.
    const KeptCase cases[] = {
        {"hidden 548 px", std::string(274, 'a'), true},
        {"hidden 550 px, revealed 275 px", std::string(275, 'a'), false},
        {"revealed 549 px, hidden 366 px", std::string(183, 'w'), true},
        {"revealed 552 px, hidden 368 px", std::string(184, 'w'), false},
        {"digits show as written", std::string(540, '1') + "ab", true},
        {"a letter without a button shows as written", std::string(540, '\xE9') + "ab", true},
        {"folded umlauts are hidden as two letters", std::string(138, '\xF6'), false},
        {"the widest mix counts", std::string(100, 'a') + std::string(117, 'w'), false},
    };
    expectKept(cases);
}

TEST_F(WordFileTest, GroupNamesAreFittedTo130PixelsInComic) {
    const std::string exact(65, 'g');  // 130 px in Comic
    // 62 + 4 characters make 132 px, just over the limit. The two names differ only in the part
    // that is cut off, so they end up as one group holding both y and z.
    const std::string wide = std::string(62, 'h') + "tail";
    const std::string wideToo = std::string(62, 'h') + "else";
    loadWordFile(write("w.txt", "[" + exact + "]\nx\n[" + wide + "]\ny\n[" + wideToo + "]\nz\n"));
    const std::string cut = std::string(62, 'h') + "...";  // (130 - 6) / 2 characters and the dots
    EXPECT_EQ(groupsRead(), (std::vector<std::string>{exact, cut}));
    EXPECT_EQ(wordsRead()[2].first, cut);
}

TEST_F(WordFileTest, Utf8FileGivesTheSameWordsAsItsCodePageTwin) {
    const std::string utf8 = "[Tiere]\r\nBär\r\nLöwe\r\n[Gemüse]\r\nKürbis\r\nÄpfel süß\r\n";
    const std::string cp1252 = "[Tiere]\r\nB\xE4r\r\nL\xF6we\r\n[Gem\xFCse]\r\nK\xFCrbis\r\n\xC4pfel s\xFC\xDF\r\n";
    loadWordFile(write("cp.txt", cp1252));
    const auto groups = groupsRead();
    const auto words = wordsRead();
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[3].second, "AEPFEL SUESS");
    EXPECT_EQ(groups[1], "Gem\xFCse");
    for (const std::string& twin : {utf8, "\xEF\xBB\xBF" + utf8}) {
        loadWordFile(write("utf8.txt", twin));
        EXPECT_EQ(groupsRead(), groups);
        EXPECT_EQ(wordsRead(), words);
    }
}

// Debian's German word list (UTF-8, one word a line, no group line) as it comes: one group named after the
// file, every word read, its umlauts and ß folded as the game folds them.
TEST_F(WordFileTest, TheDebianWordListIsOneGroupAsItComes) {
    const std::string dictionary = "/usr/share/dict/ngerman";
    std::ifstream in(dictionary, std::ios::binary);
    if (!in) {
        GTEST_SKIP() << "wngerman is not installed (scripts/install-deps.sh test installs it)";
    }
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) {
        // Lines of nothing but blanks, tabs and carriage returns are no terms. As the loader must
        // match this count, no other line may be dropped, be it for its width or for lack of a
        // letter.
        count += line.find_first_not_of(" \t\r") != std::string::npos ? 1 : 0;
    }
    loadWordFile(dictionary);
    EXPECT_EQ(groupsRead(), std::vector<std::string>{"ngerman"});
    const auto words = wordsRead();
    EXPECT_EQ(words.size(), count);
    const auto has = [&](std::string_view word) {
        return std::any_of(words.begin(), words.end(), [&](const auto& w) { return w.second == word; });
    };
    EXPECT_TRUE(has("AEPFEL"));
    EXPECT_TRUE(has("STRASSE"));
    EXPECT_TRUE(has("CAF\xC9")) << "a letter without a button stays the code page's own, in capitals";
    // A lead byte followed by a continuation byte would be UTF-8 the reader left undecoded.
    const auto undecoded = [](const std::string& word) {
        // Comparing i + 1 with the size keeps an empty word out of the loop; size() - 1 would wrap
        // around to a huge number.
        for (std::size_t i = 0; i + 1 < word.size(); ++i) {
            const auto lead = static_cast<unsigned char>(word[i]);
            const auto next = static_cast<unsigned char>(word[i + 1]);
            if (lead >= 0xC2 && lead <= 0xF4 && (next & 0xC0) == 0x80) {
                return true;
            }
        }
        return false;
    };
    for (const auto& w : words) {
        ASSERT_FALSE(undecoded(w.second)) << w.second;
    }
}

// A UTF-16 file as a Windows editor saves it: byte-order mark, then the code units.
std::string utf16(std::u16string_view text, bool littleEndian) {
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // The letter A, 0x0041, gives the bytes 41 00 in little-endian order and 00 41 in
        // big-endian order. An emoji is already two units in the text, and each is written the
        // same way.
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        out += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

using Words = std::vector<std::pair<std::string, std::string>>;

TEST_F(WordFileTest, Utf16FilesReadLikeTheirUtf8Twins) {
    // CR LF, lone CR and lone LF all end a line here. The fox is left out as the code page lacks
    // it: the group name keeps the blank before it, while the word loses its own.
    const std::u16string text = u"[Städte Łódź]\r\nŁódź\r\nKöln\r[Tiere 🦊]\nFuchs 🦊\n\n[Käse]\r\nGouda";
    // The literals are split because a hex escape takes in every hex digit that follows, so the d
    // would become part of it.
    const std::string cities = "St\xE4" "dte L\xF3" "dz";
    const Words words{{cities, "L\xD3" "DZ"}, {cities, "KOELN"}, {"Tiere ", "FUCHS"}, {"K\xE4se", "GOUDA"}};
    for (const bool little : {true, false}) {
        loadWordFile(write("w16.txt", utf16(text, little)));
        EXPECT_EQ(groupsRead(), (std::vector<std::string>{cities, "Tiere ", "K\xE4se"})) << little;
        EXPECT_EQ(wordsRead(), words) << little;
    }
    // Half a surrogate pair and an odd last byte are no characters; the rest of the line stays.
    loadWordFile(write("w16.txt", utf16(u"[G]\nA\xD800" u"B\n", true) + "C"));
    EXPECT_EQ(wordsRead(), (Words{{"G", "AB"}}));
}

TEST_F(WordFileTest, Utf8IsDecidedLineByLine) {
    // One code page 1252 line among UTF-8 lines spoils nothing else, with or without a byte-order mark.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        // FC cannot start a UTF-8 sequence, so the line with it is read as code page 1252 and
        // gives TUER. The lines before and after it must still be decoded, or each umlaut there
        // would come out as two odd characters.
        loadWordFile(write("w.txt", mark + "[K\xC3\xA4se]\nK\xC3\xA4se\nT\xFCr\nS\xC3\xBC\xC3\x9F\n"));
        EXPECT_EQ(groupsRead(), std::vector<std::string>{"K\xE4se"});
        EXPECT_EQ(wordsRead(), (Words{{"K\xE4se", "KAESE"}, {"K\xE4se", "TUER"}, {"K\xE4se", "SUESS"}}));
    }
}

TEST_F(WordFileTest, CharactersTheCodePageLacksBecomePlainLettersOrAreLeftOut) {
    // A header whose characters all vanish becomes ?, which keeps it apart from an empty header,
    // whose terms are dropped. A term is judged after the conversion: Ωmega is kept as MEGA, while
    // an emoji followed by 2! has no letter and goes.
    const struct {
        std::string name;
        std::string file;
        std::vector<std::string> groups;
        Words words;
    } cases[] = {
        {"plain letters", "[Łódź]\nNově ő\n", {"L\xF3" "dz"}, {{"L\xF3" "dz", "NOVE O"}}},
        {"a header of nothing but emoji is named ?", "[A]\nx\n[😀🎉]\ny\n", {"A", "?"}, {{"A", "X"}, {"?", "Y"}}},
        {"the empty header stays empty", "[A]\nx\n[]\ny\n", {"A"}, {{"A", "X"}}},
        {"a word left without a letter is dropped", "[G]\n😀\n😀 2!\nΩmega\n", {"G"}, {{"G", "MEGA"}}},
        {"a combining accent is left out", "[G]\nCafe\xCC\x81\n", {"G"}, {{"G", "CAFE"}}},
    };
    for (const auto& c : cases) {
        loadWordFile(write("w.txt", c.file));
        EXPECT_EQ(groupsRead(), c.groups) << c.name;
        EXPECT_EQ(wordsRead(), c.words) << c.name;
    }
}

// UTF-8 is decided line by line: a bad byte after good sequences makes that line code page 1252, read byte
// for byte, and leaves the lines around it alone, with or without a byte-order mark.
TEST(WordFileLines, BadByteAfterAGoodSequence) {
    using Lines = std::vector<std::string>;
    // Runs the reader alone, without folding or groups, so that the bytes can be compared as they
    // are. The reader is given a pointer to source, which therefore has to outlive it.
    const auto linesOf = [](const std::string& bytes) {
        std::stringbuf source(bytes);
        WordLineReader reader(&source);
        Lines lines;
        WordFileLine line;
        while (reader.next(line)) {
            lines.push_back(line.text);
        }
        return lines;
    };
    // One bad byte undoes the decoding of its whole line: with a lone FF behind them, C3 A4 stay
    // two characters instead of becoming E4. Overlong and surrogate sequences count as bad too.
    // Where the bad byte is on the next line, both lines end as FC, the first by decoding and the
    // second untouched.
    const struct {
        const char* what;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"good two and three bytes", "B\xC3\xA4r \xE2\x82\xAC\r\n", {"B\xE4r \x80"}},
        {"a lone byte after \xC3\xA4", "B\xC3\xA4r\xFF\r\n", {"B\xC3\xA4r\xFF"}},
        {"a continuation byte alone", "\xC3\xA4\x80\r\nx\r\n", {"\xC3\xA4\x80", "x"}},
        {"a sequence cut at the end", "\xC3\xA4\xC3", {"\xC3\xA4\xC3"}},
        {"a lead byte without its continuation", "\xE2\x82\xAC\xC3(\r\n", {"\xE2\x82\xAC\xC3("}},
        {"an overlong slash", "\xC3\xA4/\xC0\xAF\r\n", {"\xC3\xA4/\xC0\xAF"}},
        {"a surrogate", "\xC3\xA4\xED\xA0\x80\r\n", {"\xC3\xA4\xED\xA0\x80"}},
        {"the bad byte on the next line", "\xC3\xBC\r\n\xFC\r\n", {"\xFC", "\xFC"}},
        {"marked, the broken line read byte for byte", "\xEF\xBB\xBF\xC3\xBC\r\n\xC3\xBC\xFC\r\nok\r\n",
         {"\xFC", "\xC3\xBC\xFC", "ok"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines) << c.what;
    }
}

TEST_F(WordFileTest, WordGroupMapsToTheChoiceOfAGroup) {
    using Kind = GroupChoice::Kind;
    const std::string path = write("w.txt", "[Tiere]\nx\n[ Obst ]\ny\n");
    // A stored name matches regardless of capitals and outer blanks and is then left as it was
    // written, so obst finds the second group at index 1. A name that matches nothing, or an empty
    // one, is replaced by the first group's name. The two special entries choose a kind instead of
    // a group, and their index stays 0.
    const struct {
        std::string stored;
        GroupChoice choice;
        std::string after;
    } cases[] = {
        {"Tiere", {Kind::One, 0}, "Tiere"},
        {"  TIERE ", {Kind::One, 0}, "  TIERE "},
        {"obst", {Kind::One, 1}, "obst"},
        {std::string("[special]Alle Gruppen"), {Kind::All, 0}, "[special]Alle Gruppen"},
        {std::string(" [SPECIAL]zuf\xE4llige auswahl"), {Kind::Random, 0}, " [SPECIAL]zuf\xE4llige auswahl"},
        {"Gemuese", {Kind::One, 0}, "Tiere"},
        {"", {Kind::One, 0}, "Tiere"},
    };
    for (const auto& c : cases) {
        files.settings.wordGroup = c.stored;
        loadWordFile(path);
        EXPECT_EQ(files.words.group, c.choice) << c.stored;
        EXPECT_EQ(files.settings.wordGroup, c.after) << c.stored;
    }
}

TEST_F(WordFileTest, ResettingTheGroupSavesTheSettingsAndAMissingFileKeepsIt) {
    files.settings.wordGroup = "Verschwunden";
    files.settings.musicFile = "";
    loadWordFile(write("w.txt", "[Tiere]\nx\n"));
    // Reading the file back shows that the new group reached the disk and not just files.settings.
    const Settings stored = parseSettings(readWholeFile(folder.file("data/settings.dat")));
    EXPECT_EQ(stored.wordGroup, "Tiere");

    files.settings.wordGroup = "Obst";
    // With a missing file the lists are emptied but the stored name stays, so the group can be
    // found again once the file is back.
    loadWordFile(folder.file("nicht-da.txt"));
    EXPECT_EQ(files.words.group, GroupChoice{});
    EXPECT_EQ(files.settings.wordGroup, "Obst");
    EXPECT_TRUE(files.words.groups.empty());
    EXPECT_TRUE(files.words.words.empty());  // nothing left of the earlier reading
}

TEST_F(WordFileTest, QuoteInAGroupNameStillFindsItsGroupAfterSaving) {
    // An empty stored group makes the load fall back to the first group and save it. Double quotes
    // in the name have become single ones by then, and loadSettings has to bring back that same
    // name.
    files.settings.wordGroup = "";
    files.settings.wordFile = write("w.txt", "[Sag \"Hallo\"]\nx\n");
    loadWordFile(files.settings.wordFile);
    EXPECT_EQ(files.words.groups[0], "Sag 'Hallo'");
    loadSettings(files, fonts, folder.path().string());
    EXPECT_EQ(files.settings.wordGroup, "Sag 'Hallo'");
}

// A list without any group line, as a dictionary or a teacher's editor writes it: all of it is one group,
// named as the file without its extension, in any encoding and with any line ends.
TEST_F(WordFileTest, APlainListIsOneGroupNamedAfterItsFile) {
    const std::string wide(70, 'n');  // 140 px in Comic: cut as a header's name is
    // The file's name up to its last dot is treated like a header: double quotes become single,
    // UTF-8 becomes code page 1252, and an emoji alone becomes ?. A wide name is cut to 62
    // characters and three dots, 65 * 2 = 130 px. A file without a usable term gives no group at
    // all.
    const struct {
        std::string what;
        std::string fileName;
        std::string bytes;
        std::vector<std::string> groups;
        Words words;
    } cases[] = {
        {"CR LF", "Tiere.txt", "Hund\r\nKatze\r\n", {"Tiere"}, {{"Tiere", "HUND"}, {"Tiere", "KATZE"}}},
        {"LF, lone CR, no end", "Tiere.txt", "Hund\nKatze\rMaus", {"Tiere"},
         {{"Tiere", "HUND"}, {"Tiere", "KATZE"}, {"Tiere", "MAUS"}}},
        {"no extension", "ngerman", "Aal\n", {"ngerman"}, {{"ngerman", "AAL"}}},
        {"the last extension only", "Liste.2024.txt", "Aal\n", {"Liste.2024"}, {{"Liste.2024", "AAL"}}},
        {"UTF-8 with its mark, a UTF-8 name", "W\xC3\xB6rter.txt", "\xEF\xBB\xBF" "B\xC3\xA4r\r\nS\xC3\xBC\xC3\x9F\r\n",
         {"W\xF6rter"}, {{"W\xF6rter", "BAER"}, {"W\xF6rter", "SUESS"}}},
        {"UTF-16", "Tiere.txt", utf16(u"L\u00f6we\r\nGnu\r\n", true), {"Tiere"},
         {{"Tiere", "LOEWE"}, {"Tiere", "GNU"}}},
        {"a quote in the name", "Sag \"Hallo\".txt", "Aal\n", {"Sag 'Hallo'"}, {{"Sag 'Hallo'", "AAL"}}},
        {"a name the code page lacks", "\xF0\x9F\x98\x80.txt", "Aal\n", {"?"}, {{"?", "AAL"}}},
        {"a wide name", wide + ".txt", "Aal\n", {std::string(62, 'n') + "..."}, {{std::string(62, 'n') + "...", "AAL"}}},
        {"empty", "Tiere.txt", "", {}, {}},
        {"only a mark and blank lines", "Tiere.txt", "\xEF\xBB\xBF\r\n  \r\n", {}, {}},
        {"nothing to guess", "Jahre.txt", "1989\r\n2001\r\n", {}, {}},
    };
    for (const auto& c : cases) {
        // Cleared for each row, since the load leaves the chosen group here; where a file gives no
        // group, it has to stay empty.
        files.settings.wordGroup = "";
        loadWordFile(write(c.fileName, c.bytes));
        EXPECT_EQ(groupsRead(), c.groups) << c.what;
        EXPECT_EQ(wordsRead(), c.words) << c.what;
        EXPECT_EQ(files.settings.wordGroup, c.groups.empty() ? "" : c.groups[0]) << c.what;
    }
}

TEST(FileNameOf, CutsAtTheLastSlashOrBackslash) {
    // Whichever separator comes last counts, even if both kinds occur. A path that ends in one has
    // an empty name.
    const struct {
        std::string path;
        std::string name;
    } cases[] = {{"/a/b/Begriffe.txt", "Begriffe.txt"}, {"C:\\x\\y.txt", "y.txt"}, {"a\\b/c", "c"},
                 {"a/b\\c", "c"}, {"plain.txt", "plain.txt"}, {"/dir/", ""}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(fileNameOf(c.path), c.name) << c.path;
    }
}

}  // namespace
}  // namespace noosle
