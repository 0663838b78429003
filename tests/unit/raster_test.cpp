/*
 * Holds the drawing functions of platform/raster.h to results worked out by hand. The copy, fill
 * and line tests share an 8 x 6 target that is painted in one plain colour before each test, so a
 * pixel still in that colour was not drawn on. The arc tests make their own images and lean on
 * createImage filling them with the key colour for the same purpose. The page test works on pages
 * that outlive a test and therefore resets them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/raster.h"

namespace noosle {
namespace {

// One channel, 0 to 255, at a time, so that expected can be worked by hand as dst + floor((src -
// dst) * (alpha + 1) / 256).
struct BlendCase {
    int dst;
    int src;
    int alpha;
    int expected;
};

TEST(Blend, ChannelFormulaRoundsDown) {
    const BlendCase cases[] = {
        {0, 255, 255, 255},   // full alpha equals the source
        {200, 10, 255, 10},
        {0, 255, 127, 127},   // 255*128/256 = 127.5 -> 127
        {100, 0, 0, 99},      // (0-100)*1/256 = -0.39: floored to -1 gives 99, truncation would give 100
        {100, 99, 100, 99},   // -1*101/256 = -0.39 -> -1
        {255, 0, 128, 126},   // -255*129/256 = -128.5 -> -129
        {10, 20, 50, 11},     // 10*51/256 = 1.99 -> 1
    };
    for (const BlendCase& c : cases) {
        EXPECT_EQ(blendChannel(c.dst, c.src, c.alpha), c.expected) << c.dst << " " << c.src << " " << c.alpha;
    }
}

class RasterTest : public ::testing::Test {
protected:
    Image target = createImage(8, 6);
    // Both corners of fillBox are painted, so (7, 5) reaches the last pixel of 8 columns and 6
    // rows.
    void SetUp() override { fillBox(target, 0, 0, 7, 5, 0x102030); }
};

TEST_F(RasterTest, CreateImageLimits) {
    EXPECT_TRUE(createImage(0, 10).empty());
    EXPECT_TRUE(createImage(10, 0).empty());
    EXPECT_TRUE(createImage(8192, 1).empty());
    EXPECT_TRUE(createImage(1, 65536).empty());
    const Image largest = createImage(8191, 2);
    ASSERT_FALSE(largest.empty());
    EXPECT_EQ(largest.at(8190, 1), keyColour);
    Image image = createImage(3, 2);
    destroyImage(image);
    EXPECT_TRUE(image.empty());
}

TEST_F(RasterTest, TransparentCopySkipsKeyColourAndClips) {
    Image source = createImage(3, 3);
    fillBox(source, 0, 0, 2, 2, 0xAABBCC);
    source.at(1, 1) = keyColour;
    blit(target, 6, 4, source, BlitMode::Transparent);  // only 2 x 2 lands
    EXPECT_EQ(target.at(6, 4), 0xAABBCCu);
    EXPECT_EQ(target.at(7, 5), 0x102030u);  // the key colour pixel of the source is skipped
    EXPECT_EQ(target.at(5, 4), 0x102030u);
    blit(target, -2, -2, source, BlitMode::Transparent);  // only the bottom-right pixel lands
    EXPECT_EQ(target.at(0, 0), 0xAABBCCu);
    EXPECT_EQ(target.at(1, 0), 0x102030u);
    // Column 8 is the first past the right edge, and three rows from y = -3 end at row -1: both
    // copies miss the image by a single pixel.
    blit(target, 8, 0, source, BlitMode::Transparent);  // wholly outside
    blit(target, 0, -3, source, BlitMode::Transparent);
}

TEST_F(RasterTest, AlphaBlendEdges) {
    // The second pixel is left as createImage made it, in the key colour; the check on (1, 0)
    // below depends on that.
    Image source = createImage(2, 1);
    source.at(0, 0) = 0xFF8000;
    Image untouched = target;
    blit(target, 0, 0, source, BlitMode::AlphaBlend, 0);
    EXPECT_EQ(target.pixels, untouched.pixels);  // alpha 0 draws nothing
    blit(target, 0, 0, source, BlitMode::AlphaBlend, 255);
    EXPECT_EQ(target.at(0, 0), 0xFF8000u);
    EXPECT_EQ(target.at(1, 0), 0x102030u);  // key colour skipped in blend mode too
    // The copy at alpha 255 replaced this pixel, and the blend below must start from the old
    // colour again.
    fillBox(target, 0, 0, 0, 0, 0x102030);
    blit(target, 0, 0, source, BlitMode::AlphaBlend, 100);
    EXPECT_EQ(target.at(0, 0), blendPixel(0x102030, 0xFF8000, 100));
    // Red by hand: 255 - 16 = 239, 239 * 101 / 256 = 94.29, so 16 + 94 = 110. The difference is
    // positive, so plain integer division already rounds down.
    EXPECT_EQ((target.at(0, 0) >> 16) & 0xFF, static_cast<Colour>(0x10 + ((0xFF - 0x10) * 101) / 256));
}

TEST_F(RasterTest, FillBoxIsInclusiveAndClipped) {
    fillBox(target, 2, 1, 3, 2, 0xFFFFFF);
    int painted = 0;
    // Counting over the whole image also catches a pixel painted outside the box: columns 2 to 3
    // by rows 1 to 2 make four.
    for (Colour c : target.pixels) {
        painted += c == 0xFFFFFF ? 1 : 0;
    }
    EXPECT_EQ(painted, 4);
    fillBox(target, -5, -5, 100, 100, 0x111111);  // clipped, no write outside
    EXPECT_EQ(target.at(7, 5), 0x111111u);
    const Image before = target;
    fillBox(target, 8, 0, 12, 5, 0x333333);    // wholly right of the image
    fillBox(target, -9, 0, -2, 5, 0x333333);   // wholly left
    fillBox(target, 0, 6, 7, 9, 0x333333);     // wholly below
    EXPECT_EQ(target.pixels, before.pixels);
    fillBox(target, 5, 4, 2, 1, 0x222222);  // reversed corners
    EXPECT_EQ(target.at(2, 1), 0x222222u);
    EXPECT_EQ(target.at(5, 4), 0x222222u);
}

TEST_F(RasterTest, LineEndsInclusiveAndClipped) {
    drawLine(target, 1, 1, 4, 1, 0xFFFFFF);
    EXPECT_EQ(target.at(1, 1), 0xFFFFFFu);
    EXPECT_EQ(target.at(4, 1), 0xFFFFFFu);
    EXPECT_EQ(target.at(5, 1), 0x102030u);
    drawLine(target, -10, 3, 20, 3, 0xABCDEF);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(target.at(x, 3), 0xABCDEFu);
    }
    drawLine(target, 0, 0, 5, 5, 0x0000FF);
    EXPECT_EQ(target.at(3, 3), 0x0000FFu);
    EXPECT_EQ(target.at(5, 5), 0x0000FFu);
}

TEST(Arc, AnglesRunCounterClockwiseWithUpAtHalfPi) {
    Image image = createImage(21, 21);
    // At radius 8 a span of 0.01 is under a tenth of a pixel, so each of these arcs comes down to
    // one spot. Each has its own colour, so an earlier arc cannot pass for a later one.
    drawArc(image, 10, 10, 8, 0xFFFFFF, 0.0, 0.01, false);
    EXPECT_EQ(image.at(18, 10), 0xFFFFFFu);  // angle 0: right
    drawArc(image, 10, 10, 8, 0x00FF00, M_PI / 2 - 0.01, M_PI / 2, false);
    EXPECT_EQ(image.at(10, 2), 0x00FF00u);  // pi/2: up
    drawArc(image, 10, 10, 8, 0x0000FF, 3.141, 3.142, false);
    EXPECT_EQ(image.at(2, 10), 0x0000FFu);  // pi: left
}

TEST(Arc, FilledFullTurnIsADisc) {
    Image image = createImage(31, 31);
    const int r = 10;
    // 2 * 3.141 stops about 0.0012 short of a full turn, roughly 0.012 pixels at this radius; the
    // disc must close all the same.
    drawArc(image, 15, 15, r, 0xFFFFFF, 0.0, 2 * 3.141, true);
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            const double d = std::hypot(x - 15, y - 15);
            // Pixels between 9.5 and 10.71 from the centre may go either way, since the rim
            // depends on rounding; half a pixel's diagonal is about 0.71.
            if (d <= r - 0.5) {
                EXPECT_EQ(image.at(x, y), 0xFFFFFFu) << x << "," << y;
            } else if (d > r + 0.71) {
                EXPECT_EQ(image.at(x, y), keyColour) << x << "," << y;
            }
        }
    }
    // A quarter, from 0 to pi/2, fills only the upper right.
    Image quarter = createImage(31, 31);
    drawArc(quarter, 15, 15, r, 0xFFFFFF, 0.0, M_PI / 2, true);
    EXPECT_EQ(quarter.at(20, 10), 0xFFFFFFu);
    EXPECT_EQ(quarter.at(10, 20), keyColour);
    EXPECT_EQ(quarter.at(10, 10), keyColour);
}

TEST(Arc, OutlineStaysOnItsCircleAndClips) {
    Image image = createImage(12, 12);
    drawArc(image, 0, 0, 9, 0xFFFFFF, 0.0, 2 * M_PI, false);  // three quarters fall outside
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (image.at(x, y) == 0xFFFFFF) {
                EXPECT_NEAR(std::hypot(x, y), 9.0, 0.75) << x << "," << y;
            }
        }
    }
    // Without this check an image with nothing drawn on it would pass the loop above.
    EXPECT_EQ(image.at(0, 9), 0xFFFFFFu);
}

TEST(Pages, WorkAndVisible) {
    resetPages();
    setPixel(3, 4, 0x123456);
    setPixel(-1, 0, 0x123456);
    setPixel(640, 479, 0x123456);
    EXPECT_EQ(workPage().at(3, 4), 0x123456u);
    EXPECT_EQ(visiblePage().at(3, 4), 0u);
    copyWorkToVisible();
    EXPECT_EQ(visiblePage().at(3, 4), 0x123456u);
    clearScreen();
    EXPECT_EQ(workPage().at(3, 4), 0u);
    EXPECT_EQ(visiblePage().at(3, 4), 0x123456u);
    setPages(5, -1);  // out of range: unchanged
    // The pixel arriving on the work page, and not on the visible one, shows that the refused call
    // left both settings as they were.
    setPixel(1, 1, 0xFF);
    EXPECT_EQ(workPage().at(1, 1), 0xFFu);
    EXPECT_EQ(visiblePage().at(1, 1), 0u);
}

}  // namespace
}  // namespace noosle
