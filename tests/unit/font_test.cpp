#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/resources.h"
#include "shell/main_loop.h"
#include "support/frame_driver.h"
#include "test_font.h"

namespace noosle {
namespace {

using testing::fontBytes;
using testing::TestGlyph;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override { resetProgram(); }

    void writeFontFile(const std::string& fileName, const std::string& bytes) {
        std::filesystem::create_directories(folder.path() / "data" / "font");
        std::ofstream(folder.file("data/font/" + fileName), std::ios::binary) << bytes;
        programDir = folder.path().string();
    }

    testing::ProgramFolder folder{testing::ProgramFolder::Content::Empty};
};

TEST_F(FontTest, DecodesWidthsAndOnlyByte255AsInk) {
    std::string bytes = fontBytes(3, 2, {{'A', {2, {"#.", ".#"}}}, {'B', {3, {"###", "..."}}}});
    bytes[fontHeaderSize + ('A' - firstGlyphCode) + 2] = static_cast<char>(254);  // A's second pixel
    FontEntry entry;
    GlyphBitmap bitmap;
    decodeFont(bytes, entry, bitmap);
    EXPECT_EQ(entry.height, 2);
    EXPECT_EQ(entry.widths['A' - firstGlyphCode], 2);
    EXPECT_EQ(entry.widths['B' - firstGlyphCode], 3);
    EXPECT_EQ(entry.widths['C' - firstGlyphCode], 0);  // a width-0 glyph consumed only its width byte
    EXPECT_EQ(bitmap.at('A', 1, 1), 1);
    EXPECT_EQ(bitmap.at('A', 2, 1), 0);  // 254 is no ink
    EXPECT_EQ(bitmap.at('A', 2, 2), 1);
    EXPECT_EQ(bitmap.at('B', 3, 1), 1);
    EXPECT_EQ(bitmap.at('B', 0, 0), 0);
}

TEST_F(FontTest, ShortFilesReadZerosPastTheEnd) {
    const std::string full = fontBytes(2, 1, {{'!', {2, {"##"}}}, {'"', {1, {"#"}}}});
    struct Case {
        std::size_t length;
        int height;
        int widthOfBang;
        int inkOfBang;
    };
    const Case cases[] = {{0, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 2, 0}, {5, 1, 2, 1}, {6, 1, 2, 2}};
    for (const Case& c : cases) {
        FontEntry entry;
        GlyphBitmap bitmap;
        decodeFont(std::string_view(full).substr(0, c.length), entry, bitmap);
        EXPECT_EQ(entry.height, c.height) << c.length;
        EXPECT_EQ(entry.widths['!' - firstGlyphCode], c.widthOfBang) << c.length;
        EXPECT_EQ(entry.widths['"' - firstGlyphCode], 0) << c.length;  // its width byte lies past the end
        int ink = 0;
        for (int k = 1; k <= bitmap.maxWidth; ++k) {
            ink += bitmap.at('!', k, 1);
        }
        EXPECT_EQ(ink, c.inkOfBang) << c.length;
    }
}

TEST_F(FontTest, GlyphWiderThanTheHeaderGrowsTheBitmap) {
    // The header claims 1, the glyph of 'W' is 4 wide: it must land whole and inside the bitmap.
    const std::string bytes = fontBytes(1, 2, {{'W', {4, {"#..#", ".##."}}}, {'X', {1, {"#", "#"}}}});
    FontEntry entry;
    GlyphBitmap bitmap;
    decodeFont(bytes, entry, bitmap);
    EXPECT_EQ(bitmap.maxWidth, 4);
    EXPECT_EQ(entry.widths['W' - firstGlyphCode], 4);
    EXPECT_EQ(bitmap.at('W', 4, 1), 1);
    EXPECT_EQ(bitmap.at('W', 3, 2), 1);
    EXPECT_EQ(bitmap.at('X', 1, 2), 1);  // the glyphs after it are read from the right place
}

TEST_F(FontTest, PathIsTrimmedAndLowerCasedButTheNameIsKept) {
    writeFontFile("my_font.vxfnt", fontBytes(1, 3, {{'A', {1, {"#", "#", "#"}}}}));
    GlyphBitmap first;
    GlyphBitmap second;
    loadFont("  My_Font ", first);
    loadFont("Missing", second);
    ASSERT_EQ(fontTable.size(), 3u);
    EXPECT_EQ(fontTable[0].name, "");
    EXPECT_EQ(fontTable[1].name, "  My_Font ");
    EXPECT_EQ(fontTable[1].height, 3);
    EXPECT_EQ(fontTable[1].widths['A' - firstGlyphCode], 1);
    EXPECT_EQ(fontTable[2].name, "Missing");
    EXPECT_EQ(fontTable[2].height, 0);
    EXPECT_EQ(fontTable[2].widths, (std::array<int, glyphCount>{}));
    EXPECT_EQ(second.maxWidth, 0);
    EXPECT_EQ(second.height, 0);
}

TEST_F(FontTest, CommittedFontsLoadInTheirCells) {
    programDir = std::string(NOOSLE_SOURCE_DIR) + "/runtime";
    loadFont("Comic", comicGlyphs);
    loadFont("Comic_Bold", comicBoldGlyphs);
    ASSERT_EQ(fontTable.size(), 3u);
    EXPECT_EQ(fontTable[1].height, 18);
    EXPECT_EQ(fontTable[2].height, 19);
    for (const FontEntry* entry : {&fontTable[1], &fontTable[2]}) {
        EXPECT_GT(entry->widths['M' - firstGlyphCode], entry->widths['i' - firstGlyphCode]);
        EXPECT_GT(entry->widths[0xFC - firstGlyphCode], 0);  // ü is in the file at its code page place
    }
}

}  // namespace
}  // namespace noosle
