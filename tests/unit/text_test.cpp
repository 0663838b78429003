/*
 * Draws and measures short texts in tiny fonts built in memory and reads the pixels back from the
 * work page, which gives each expected position a hand-countable origin. The page is shared state:
 * the fixture resets it around each test, and a test that draws again for a new count clears it
 * first. Centring depends on rounding halves to the even neighbour, so that rounding is checked by
 * itself as well. The last test turns from the tiny fonts to the two real ones and compares the
 * page with their glyph bitmaps.
 */
#include <gtest/gtest.h>

#include "draw/font.h"
#include "draw/text.h"
#include "platform/encoding.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "test_font.h"

namespace noosle {
namespace {

using testing::fontBytes;
using testing::makeFont;

// The three colours differ from one another, so a pixel tells by itself whether it was inked,
// painted as background or left alone.
constexpr Colour ink = 0xC8C8C8;
constexpr Colour paper = 0x102030;
constexpr Colour cleared = 0;

// "A" 2 wide, "B" 3 wide, "ü" (0xFC) 1 wide, all 2 rows; the UTF-8 bytes of ü (0xC3 0xBC) have no glyph.
std::string smallFont() {
    // The ink counts in the tests come from these rows: A has 2 ink pixels, B has 3 + 2 = 5. The
    // dot is there for fitText, whose "..." is then 3 wide.
    return fontBytes(3, 2, {{'A', {2, {"#.", ".#"}}}, {'B', {3, {"###", "#.#"}}}, {0xFC, {1, {"#", "#"}}},
                            {'.', {1, {".", "#"}}}});
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        clearScreen();
    }
    void TearDown() override { resetPlatformFloor(); }

    // Decoded from memory for each test, so these tests need no font file.
    const Font comic = makeFont("Comic", smallFont());

    // Counts over the whole page, so ink that lands in a wrong place is noticed even where no test
    // looks at the pixel.
    static int inkCount() {
        int count = 0;
        for (const Colour c : workPage().pixels) {
            count += c == ink ? 1 : 0;
        }
        return count;
    }
};

// With the pen at 120,180 the first column of A is 121 and its first row 181. B begins at 120 + 2
// + 1 = 123, and its gap in the second row is at 124,182.
TEST_F(TextTest, InkLandsOneRightAndOneBelowThePen) {
    drawText(comic, 120, 180, "AB", ink, keyColour);
    EXPECT_EQ(workPage().at(121, 181), ink);
    EXPECT_EQ(workPage().at(122, 181), cleared);  // no ink, transparent background: untouched
    EXPECT_EQ(workPage().at(122, 182), ink);
    EXPECT_EQ(workPage().at(123, 181), ink);  // B starts right after A's 2 columns
    EXPECT_EQ(workPage().at(124, 182), cleared);
    EXPECT_EQ(workPage().at(125, 182), ink);
    EXPECT_EQ(inkCount(), 2 + 5);
}

// The two cells cover 2 + 3 columns by 2 rows, which is 10 pixels. 12,11 is the gap in A's first
// row and takes the background, and 16,11 is the first column past B.
TEST_F(TextTest, OpaqueBackgroundPaintsWholeCells) {
    drawText(comic, 10, 10, "AB", ink, paper);
    int painted = 0;
    for (int y = 11; y <= 12; ++y) {
        for (int x = 11; x <= 15; ++x) {
            painted += workPage().at(x, y) != cleared ? 1 : 0;
        }
    }
    EXPECT_EQ(painted, 10);
    EXPECT_EQ(workPage().at(12, 11), paper);
    EXPECT_EQ(workPage().at(16, 11), cleared);
}

TEST_F(TextTest, CarriageReturnStartsANewLineAndOtherControlsDoNothing) {
    drawText(comic, 50, 60, "A\rB", ink, keyColour);
    EXPECT_EQ(workPage().at(51, 61), ink);
    // The return puts the pen back to x 50 and down by the font's height, 60 + 2 = 62, so the
    // first ink row is 63.
    EXPECT_EQ(workPage().at(51, 63), ink);  // B's cell at the starting x, one height lower
    EXPECT_EQ(workPage().at(53, 63), ink);
    clearScreen();
    drawText(comic, 50, 60, std::string_view("\x01\t\nB", 4), ink, keyColour);
    // B stands where a first character would, so none of the three control characters before it
    // moved the pen.
    EXPECT_EQ(workPage().at(51, 61), ink);
    EXPECT_EQ(inkCount(), 5);
    // The width is the sum over all characters, 2 + 3, and not that of the widest line.
    EXPECT_EQ(textWidth(comic, "A\rB"), 5);
    EXPECT_EQ(textWidth(comic, ""), 0);
}

TEST_F(TextTest, OffPageTextIsClippedAndAFontWithoutGlyphsDrawsNothing) {
    // The one-pixel offset brings a pen at -1,-1 exactly to the corner 0,0. In the next call just
    // B's top left pixel is still on the page, and the rest must be dropped without wrapping to
    // another row.
    drawText(comic, -1, -1, "B", ink, keyColour);
    drawText(comic, pageWidth - 2, pageHeight - 2, "B", ink, keyColour);
    EXPECT_EQ(workPage().at(0, 0), ink);
    EXPECT_EQ(workPage().at(pageWidth - 1, pageHeight - 1), ink);
    clearScreen();
    const Font unread = makeFont("Comic", "");  // a font file that could not be read
    // The background is opaque here, so a cell of any size would leave a mark.
    drawText(unread, 10, 10, "AB", ink, paper);
    drawText(Font{}, 10, 10, "AB", ink, paper);
    EXPECT_EQ(inkCount(), 0);
    EXPECT_EQ(workPage().at(11, 11), cleared);
}

TEST_F(TextTest, UmlautLiteralReachesTheFontAsOneByte) {
    const std::string_view text = "Aü"_cp;
    // In UTF-8 the literal has three bytes. Two are left because the suffix turns ü into the
    // single code 0xFC, which is what the font is indexed by.
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 0xFC);
    EXPECT_EQ("Hauptmenü"_cp, std::string_view("Hauptmen\xFC"));
    drawText(comic, 0, 0, text, ink, keyColour);
    EXPECT_EQ(workPage().at(3, 1), ink);  // the 0xFC glyph, right after A
    EXPECT_EQ(workPage().at(3, 2), ink);
    EXPECT_EQ(textWidth(comic, text), 3);
}

// No font is current: a text in one font between two in another changes neither of them.
TEST_F(TextTest, EachTextIsDrawnInTheFontItIsGiven) {
    // Differs from the small font in width and in height, so a measure carried over from one text
    // to the next would move the ink.
    const Font wide = makeFont("Comic_Bold", fontBytes(4, 1, {{'A', {4, {"####"}}}}));
    drawText(comic, 0, 0, "A", ink, keyColour);
    drawText(wide, 0, 10, "A", ink, keyColour);
    drawText(comic, 0, 20, "A", ink, keyColour);
    EXPECT_EQ(inkCount(), 2 + 4 + 2);
    EXPECT_EQ(workPage().at(4, 11), ink);
    EXPECT_EQ(workPage().at(2, 22), ink);  // A of the small font again, its second row
    EXPECT_EQ(workPage().at(3, 21), cleared);
    EXPECT_EQ(textWidth(wide, "AA"), 8);
    EXPECT_EQ(textWidth(comic, "AA"), 4);
}

TEST(HalfToEven, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        int numerator;
        int expected;
    } halves[] = {{21, 10}, {23, 12}, {-1, 0}, {-3, -2}, {7, 4}, {5, 2}, {8, 4}, {0, 0}, {-7, -4}};
    for (const auto& c : halves) {
        EXPECT_EQ(halfToEven(c.numerator, 2), c.expected) << c.numerator;
        EXPECT_EQ(roundHalfEven(c.numerator / 2.0), c.expected) << c.numerator;
    }
    EXPECT_EQ(roundHalfEven(2.4), 2);
    EXPECT_EQ(roundHalfEven(2.6), 3);
}

TEST_F(TextTest, CentringUsesHalvesToEven) {
    // Text "AB" is 5 wide, 2 high: slack 7 shifts by 4 (3.5), slack 5 by 2 (2.5).
    const struct {
        int x2;
        int y2;
        int firstInkX;
        int firstInkY;
    } cases[] = {{112, 0, 105, 0}, {110, 0, 103, 0}, {110, 7, 103, 3}, {104, 2, 101, 1}};
    // The slack may be negative. With y2 0 it is 0 - 2 = -2, the pen goes to -1 and the first ink
    // row is 0. With x2 104 it is 4 - 5 = -1, and -0.5 rounds to 0, so the ink begins at 101.
    for (const auto& c : cases) {
        clearScreen();
        drawTextCentered(comic, 100, c.x2, 0, c.y2, "AB", ink, keyColour);
        EXPECT_EQ(workPage().at(c.firstInkX, c.firstInkY), ink) << c.x2 << "," << c.y2;
        EXPECT_EQ(inkCount(), 7);
    }
}

// A text that fits comes back whole. Otherwise the dots are taken off the limit first: for 9 there
// are 6 left, AB needs 5 and ABA 7, so AB stays. The dots are returned even when they are wider
// than the limit themselves, as with -5.
TEST_F(TextTest, FitTextShortensWithDots) {
    // Widths: A 2, B 3, "..." 3.
    const struct {
        std::string_view text;
        int limit;
        std::string_view expected;
    } cases[] = {
        {"ABAB", 10, "ABAB"},   // exactly as wide as the limit
        {"ABAB", 9, "AB..."},   // 5 <= 9 - 3
        {"ABAB", 7, "A..."},
        {"ABAB", 4, "..."},      // not even one character fits
        {"", 0, ""},
        {"AB", -5, "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitText(comic, c.text, c.limit), c.expected) << c.text << " " << c.limit;
    }
}

TEST_F(TextTest, FitTextMeasuresInTheGivenFont) {
    const Font bold = makeFont("Comic_Bold", fontBytes(1, 1, {{'A', {1, {"#"}}}, {'.', {1, {"#"}}}}));
    EXPECT_EQ(fitText(bold, "AAAA", 4), "AAAA");  // 4 wide in the bold font, 8 in Comic
    // Four A are 8 wide here. 7 - 3 leaves 4, which is exactly two of them.
    EXPECT_EQ(fitText(comic, "AAAA", 7), "AA...");
    EXPECT_EQ(fitText(bold, "AAAA", 3), "...");
}

TEST(TextBeforeFonts, AFontNotLoadedMeasuresZeroAndDrawsNothing) {
    resetPlatformFloor();
    clearScreen();
    const Font notLoaded;
    EXPECT_EQ(textWidth(notLoaded, "Hallo"), 0);
    // A width of 0 is within the limit of 0, so the text is returned uncut.
    EXPECT_EQ(fitText(notLoaded, "Hallo", 0), "Hallo");
    drawText(notLoaded, 10, 10, "Hallo", ink, paper);
    EXPECT_EQ(workPage().at(11, 11), cleared);
}

// Both committed fonts drawn on the page: every pixel of every cell is ink exactly where the glyph
// bitmap says, and the bold face carries more ink than the regular one.
TEST(CommittedFontsOnPage, InkWhereTheGlyphsSay) {
    resetPlatformFloor();
    Fonts fonts;
    loadFonts(fonts, std::string(NOOSLE_SOURCE_DIR) + "/runtime");
    const std::string_view text = "Hauptmenü ÄÖß"_cp;
    // Filled in the order of the loop: 0 is the regular face, 1 the bold one.
    int inkOf[2] = {0, 0};
    int face = 0;
    for (const Font* font : {&fonts.regular, &fonts.bold}) {
        const std::string& name = font->name;
        const GlyphBitmap& glyphs = font->glyphs;
        const Font& entry = *font;
        clearScreen();
        constexpr int x0 = 40;
        constexpr int y0 = 100;
        drawText(entry, x0, y0, text, ink, keyColour);
        int px = x0;
        for (const char ch : text) {
            const auto code = static_cast<unsigned char>(ch);
            const int width = entry.widths[code - firstGlyphCode];
            for (int row = 1; row <= entry.height; ++row) {
                // Rows and columns count from 1, as the bitmap's at() is asked here, and that
                // matches the offset of the ink from the pen.
                for (int column = 1; column <= width; ++column) {
                    const bool expected = glyphs.at(code, column, row) != 0;
                    // An assertion that stops at the first wrong pixel, since one shifted glyph
                    // would otherwise report a great many.
                    ASSERT_EQ(workPage().at(px + column, y0 + row) == ink, expected)
                        << name << " code " << int(code) << " at " << column << "," << row;
                    inkOf[face] += expected ? 1 : 0;
                }
            }
            // Advances by the glyph's width alone, with no gap between characters. The end
            // position is then what textWidth must give.
            px += width;
        }
        EXPECT_EQ(textWidth(entry, text), px - x0);
        ++face;
    }
    // A font that was not loaded has no cells, and the loops above would pass without comparing
    // anything. This bound rules that out.
    EXPECT_GT(inkOf[0], 100);
    EXPECT_GT(inkOf[1], inkOf[0]);
    resetPlatformFloor();
}

}  // namespace
}  // namespace noosle
