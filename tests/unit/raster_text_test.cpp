// Text written straight into the page is clipped there exactly as pixel by pixel drawing clips it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "draw/pictures.h"
#include "draw/text.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "test_font.h"

namespace noosle {
namespace {

// Three different values, so that a pixel of the page tells whether it holds ink, background or
// nothing drawn at all.
constexpr Colour ink = 0xC8C8C8;
constexpr Colour paper = 0x102030;
constexpr Colour untouched = 0x5A5A5A;

class RasterTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
    }
    void TearDown() override { resetPlatformFloor(); }

    // A is 3 pixels wide and B is 4, both 3 rows high; the unequal widths make a glyph set at the
    // wrong place show up.
    const Font comic = testing::makeFont("Comic", testing::fontBytes(4, 3, {{'A', {3, {"#.#", ".#.", "##."}}},
                                                                           {'B', {4, {"####", "#..#", ".##."}}}}));
};

void fillPage(Colour c) { std::fill(workPage().pixels.begin(), workPage().pixels.end(), c); }

TEST_F(RasterTextTest, ClippedAtEveryEdgeAsTheWholeTextShifted) {
    // Home lies far from the page's edges, so the text drawn there is complete and can serve as
    // the pattern for the clipped ones.
    constexpr int homeX = 300;
    constexpr int homeY = 200;
    for (const Colour background : {keyColour, paper}) {
        fillPage(untouched);
        drawText(comic, homeX, homeY, "ABBA", ink, background);
        // A copy is needed, because the page itself is painted over for each place.
        const Image whole = workPage();
        const std::pair<int, int> places[] = {{-3, 5},  {-14, -2}, {636, 100}, {630, 478}, {10, -3},
                                              {10, 477}, {-1, -1}, {INT_MIN / 2, 5}, {5, INT_MAX / 2}};
        for (const auto& [x, y] : places) {
            fillPage(untouched);
            drawText(comic, x, y, "ABBA", ink, background);
            int differing = 0;
            for (int py = 0; py < pageHeight; ++py) {
                for (int px = 0; px < pageWidth; ++px) {
                    // Maps a page pixel back to the pattern. With x = -3, column 0 maps to 0 + 3 +
                    // 300 = 303, the text's fourth column. With x = INT_MIN / 2 the result lies
                    // far beyond the page, so the pixel is expected untouched. The narrowing to
                    // int comes only after the range check.
                    const long long wx = static_cast<long long>(px) - x + homeX;
                    const long long wy = static_cast<long long>(py) - y + homeY;
                    const bool inWhole = wx >= 0 && wy >= 0 && wx < pageWidth && wy < pageHeight;
                    const Colour expected = inWhole ? whole.at(static_cast<int>(wx), static_cast<int>(wy)) : untouched;
                    // Differences are counted, so that a misplaced text gives one failure for its
                    // place and not one for each pixel.
                    differing += workPage().at(px, py) != expected ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << x << "," << y << " background " << background;
        }
    }
}

// A frame repainted where it changed paints a text once for each rectangle that meets it: within the
// rectangle every pixel must be the whole text's, outside it none may change. Clips one column or one row
// wide catch a glyph passed over at its edges; the text has a second line.
TEST_F(RasterTextTest, WithinAClipAsTheWholeTextAndNothingOutside) {
    constexpr int homeX = 300;
    constexpr int homeY = 200;
    const std::string text = std::string("AB") + static_cast<char>(13) + "BA";
    std::vector<Clip> clips;
    // x2 and y2 lie just outside a clip, so x + 1 makes it one column wide. The range starts two
    // columns before the text, which also tries clips beside it.
    for (int x = homeX - 2; x <= homeX + 10; ++x) {
        clips.push_back(Clip{x, 0, x + 1, pageHeight});
    }
    for (int y = homeY - 2; y <= homeY + 9; ++y) {
        clips.push_back(Clip{0, y, pageWidth, y + 1});
    }
    // Four by four pixels starting inside the text, so that glyphs are cut in both directions at
    // once.
    clips.push_back(Clip{homeX + 2, homeY + 2, homeX + 6, homeY + 6});
    for (const Colour background : {keyColour, paper}) {
        fillPage(untouched);
        drawText(comic, homeX, homeY, text, ink, background);
        const Image whole = workPage();
        for (const Clip& clip : clips) {
            fillPage(untouched);
            setWorkClip(clip);
            drawText(comic, homeX, homeY, text, ink, background);
            // The clip must be opened again before the next background, whose whole text is drawn
            // as the new pattern. fillPage is not affected by it, as it writes the pixels
            // directly.
            setWorkClip(wholePage);
            int differing = 0;
            for (int y = 0; y < pageHeight; ++y) {
                for (int x = 0; x < pageWidth; ++x) {
                    const bool inside = x >= clip.x1 && x < clip.x2 && y >= clip.y1 && y < clip.y2;
                    differing += workPage().at(x, y) != (inside ? whole.at(x, y) : untouched) ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << clip.x1 << "," << clip.y1 << " to " << clip.x2 << "," << clip.y2
                                    << " background " << background;
        }
    }
}

}  // namespace
}  // namespace noosle
