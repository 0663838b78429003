/*
 * Checks how font files become `Font` entries. Most tests build a file's bytes with `fontBytes`
 * and hand them to `decodeFont`, then compare height, widths and glyph bitmap; two go through
 * `loadFont` and `loadFonts` to cover path building and the fonts in the source tree. Widths are
 * indexed by character code minus `firstGlyphCode`, while `at` takes the code itself and counts
 * columns and rows from 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "support/frame_driver.h"
#include "test_font.h"

namespace noosle {
namespace {

using testing::fontBytes;
using testing::TestGlyph;

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { resetPlatformFloor(); }
    void TearDown() override { resetPlatformFloor(); }

    void writeFontFile(const std::string& fileName, const std::string& bytes) {
        std::filesystem::create_directories(folder.path() / "data" / "font");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test loads it. Binary mode keeps a pixel or width byte of 10 from being widened to CR
        // LF on Windows.
        std::ofstream(folder.file("data/font/" + fileName), std::ios::binary) << bytes;
    }

    testing::ProgramFolder folder{testing::ProgramFolder::Content::Empty};
};

TEST_F(FontTest, DecodesWidthsAndOnlyByte255AsInk) {
    std::string bytes = fontBytes(3, 2, {{'A', {2, {"#.", ".#"}}}, {'B', {3, {"###", "..."}}}});
    // Glyphs before 'A' have width 0 and take one byte apiece, so the header size plus A's index
    // lands on A's own width byte; 1 further is its first pixel, 2 its second.
    bytes[fontHeaderSize + ('A' - firstGlyphCode) + 2] = static_cast<char>(254);  // A's second pixel
    Font entry;
    decodeFont(bytes, entry);
    const GlyphBitmap& bitmap = entry.glyphs;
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
    // By these rows, byte 2 completes the height, byte 4 is the width of '!' and bytes 5 and 6 are
    // its pixels. Cut at 5, the glyph keeps its full width of 2 but has ink in one pixel.
    const Case cases[] = {{0, 0, 0, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 2, 0}, {5, 1, 2, 1}, {6, 1, 2, 2}};
    for (const Case& c : cases) {
        Font entry;
        decodeFont(std::string_view(full).substr(0, c.length), entry);
        const GlyphBitmap& bitmap = entry.glyphs;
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
    Font entry;
    decodeFont(bytes, entry);
    const GlyphBitmap& bitmap = entry.glyphs;
    EXPECT_EQ(bitmap.maxWidth, 4);
    EXPECT_EQ(entry.widths['W' - firstGlyphCode], 4);
    // Columns 3 and 4 lie beyond the header's width of 1, so ink there shows that the glyph was
    // not clipped.
    EXPECT_EQ(bitmap.at('W', 4, 1), 1);
    EXPECT_EQ(bitmap.at('W', 3, 2), 1);
    EXPECT_EQ(bitmap.at('X', 1, 2), 1);  // the glyphs after it are read from the right place
}

TEST_F(FontTest, PathIsTrimmedAndLowerCasedButTheNameIsKept) {
    writeFontFile("my_font.vxfnt", fontBytes(1, 3, {{'A', {1, {"#", "#", "#"}}}}));
    const std::string fontFolder = folder.file("data/font");
    // Has to find `my_font.vxfnt`: the spaces and capitals are dropped for the path, not in the
    // stored name.
    const Font found = loadFont(fontFolder, "  My_Font ");
    const Font missing = loadFont(fontFolder, "Missing");
    EXPECT_EQ(found.name, "  My_Font ");
    EXPECT_EQ(found.height, 3);
    EXPECT_EQ(found.widths['A' - firstGlyphCode], 1);
    EXPECT_EQ(missing.name, "Missing");
    EXPECT_EQ(missing.height, 0);
    EXPECT_EQ(missing.widths, (std::array<int, glyphCount>{}));
    EXPECT_EQ(missing.glyphs.maxWidth, 0);
    EXPECT_EQ(missing.glyphs.height, 0);
}

TEST_F(FontTest, CommittedFontsLoadInTheirCells) {
    Fonts fonts;
    loadFonts(fonts, std::string(NOOSLE_SOURCE_DIR) + "/runtime");
    EXPECT_EQ(fonts.regular.name, "Comic");
    EXPECT_EQ(fonts.regular.height, 18);
    EXPECT_EQ(fonts.bold.name, "Comic_Bold");
    EXPECT_EQ(fonts.bold.height, 19);
    for (const Font* entry : {&fonts.regular, &fonts.bold}) {
        EXPECT_GT(entry->widths['M' - firstGlyphCode], entry->widths['i' - firstGlyphCode]);
        // Codes above 127 must be compared as unsigned values: 0xFC held in a signed char would be
        // negative and index before the array.
        EXPECT_GT(entry->widths[0xFC - firstGlyphCode], 0);  // ü is in the file at its code page place
    }
}

}  // namespace
}  // namespace noosle
