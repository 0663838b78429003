// The fast blits and blends against the plain per-pixel drawing, pixel for pixel.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "platform/raster.h"
#include "raster_reference.h"

namespace noosle {
namespace {

// All 32 bits are random, the top byte too, so a blit that treats that byte differently from the
// plain drawing shows up.
Image paintedPage(std::mt19937& random) {
    Image page = createImage(pageWidth, pageHeight);
    for (Colour& c : page.pixels) {
        c = static_cast<Colour>(random());
    }
    return page;
}

// Random colours with stray top bytes, holes of the key colour (also with a top byte), and some long
// opaque and long transparent stretches, so every path of a four-pixel group is taken.
Image pictureWithHoles(std::mt19937& random, int width, int height) {
    Image image = createImage(width, height);
    for (int y = 0; y < height; ++y) {
        // One kind for each row: 0 has no holes, 1 is nothing but holes, and 2 and 3 have a hole
        // at about every third pixel.
        const int kind = static_cast<int>(random() % 4);
        for (int x = 0; x < width; ++x) {
            const Colour c = static_cast<Colour>(random());
            const bool hole = kind == 0 ? false : kind == 1 ? true : random() % 3 == 0;
            // A hole keeps its random top byte, so the test for the key colour must look at the
            // lower 24 bits only.
            image.at(x, y) = hole ? (c & 0xFF000000u) | keyColour : c;
        }
    }
    // A near miss of the key colour is drawn.
    image.at(0, 0) = keyColour ^ 1;
    return image;
}

// Both images must have the same size, as the loop runs over the pixels of the first.
int differingPixels(const Image& a, const Image& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        differing += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return differing;
}

TEST(RasterBlit, MatchesThePlainDrawingAtRandomPlacesWithClipping) {
    // A fixed seed, so a failure comes back the same on the next run.
    std::mt19937 random(7);
    const Image page = paintedPage(random);
    // Goes past both ends of the range and includes the values next to them and around the middle,
    // where rounding or a wrong limit would show.
    const int alphas[] = {-5, 0, 1, 2, 100, 127, 128, 253, 254, 255, 256, 1000};
    for (int round = 0; round < 40; ++round) {
        // The first 32 rounds use pictures of at most 21 by 9, where the leftovers beside a
        // four-pixel group weigh most; the last 8 go up to 300 by 260.
        const int width = 1 + static_cast<int>(random() % (round < 32 ? 21 : 300));
        const int height = 1 + static_cast<int>(random() % (round < 32 ? 9 : 260));
        const Image picture = pictureWithHoles(random, width, height);
        // Runs from one pixel beyond fully outside on the left to well past the right edge: a
        // width of 10 gives -11 to pageWidth + 8. The cast must come before the subtraction, which
        // would otherwise wrap round as unsigned. The line for y does the same.
        const int x = static_cast<int>(random() % (pageWidth + 2 * width)) - width - 1;
        const int y = static_cast<int>(random() % (pageHeight + 2 * height)) - height - 1;
        for (const BlitMode mode : {BlitMode::Transparent, BlitMode::AlphaBlend}) {
            for (const int alpha : alphas) {
                SCOPED_TRACE(::testing::Message() << width << "x" << height << " at " << x << "," << y << " mode "
                                                  << static_cast<int>(mode) << " alpha " << alpha);
                Image expected = page;
                reference::blit(expected, x, y, picture, mode, alpha);
                Image actual = page;
                blit(actual, x, y, picture, mode, alpha);
                EXPECT_EQ(differingPixels(expected, actual), 0);
                if (mode == BlitMode::Transparent) {
                    break;  // alpha plays no part
                }
            }
        }
    }
}

// A whole page of picture, as the background is drawn: with and without holes.
TEST(RasterBlit, AWholePagePictureReplacesThePageOutsideItsHoles) {
    std::mt19937 random(5);
    const Image page = paintedPage(random);
    Image picture = paintedPage(random);
    // The order matters: the second round punches its holes into the same picture, one inside a
    // row and one at the very last pixel of the page.
    for (const bool holes : {false, true}) {
        if (holes) {
            picture.at(17, 3) = keyColour;
            picture.at(639, 479) = 0xFF000000u | keyColour;
        }
        Image expected = page;
        reference::blit(expected, 0, 0, picture, BlitMode::Transparent);
        Image actual = page;
        blit(actual, 0, 0, picture, BlitMode::Transparent);
        EXPECT_EQ(differingPixels(expected, actual), 0) << holes;
    }
}

TEST(RasterBlit, FarOutsideAndEmptyChangeNothing) {
    std::mt19937 random(3);
    const Image picture = pictureWithHoles(random, 40, 30);
    const Image page = paintedPage(random);
    // The first four places touch the page's edge from outside without covering a pixel, as the
    // picture is 40 by 30. The far ones still fit an int with the picture's size added, but a row
    // number of 2000000000 times the page width does not, so clipping has to come before any pixel
    // offset is worked out.
    const std::pair<int, int> places[] = {{-40, 0}, {640, 0}, {0, -30}, {0, 480}, {-2000000000, 5},
                                          {2000000000, 5}, {5, 2000000000}, {5, -2000000000}};
    for (const auto& [x, y] : places) {
        Image actual = page;
        blit(actual, x, y, picture, BlitMode::Transparent);
        blit(actual, x, y, picture, BlitMode::AlphaBlend, 100);
        EXPECT_EQ(differingPixels(page, actual), 0) << x << "," << y;
    }
    Image actual = page;
    // A picture with no pixels at all must be accepted and draw nothing.
    blit(actual, 0, 0, Image{}, BlitMode::Transparent);
    EXPECT_EQ(differingPixels(page, actual), 0);
}

// Every destination value of every channel against every source value, at every alpha: the vector
// arithmetic has no case left untried.
TEST(RasterBlit, EveryChannelValueBlendsAsThePlainFormula) {
    Image picture = createImage(256, 1);
    Image page = createImage(256, 1);
    for (int d = 0; d < 256; ++d) {
        // Each of the three channels runs through all 256 values as d does: upwards, downwards,
        // and in steps of 7, which reaches every value because 7 is odd. For d = 100 they are 100,
        // 155 and 700 & 255 = 188.
        page.at(d, 0) = static_cast<Colour>(d << 16 | (255 - d) << 8 | ((d * 7) & 0xFF));
    }
    // Leaves out 0 and 255, where nothing is mixed; the tests of random places and of spans cover
    // those ends.
    for (int alpha = 1; alpha <= 254; ++alpha) {
        for (int s = 0; s < 256; ++s) {
            // The source channels also take every value once, the last by flipping fixed bits. As
            // each source meets the whole row, every pair of source and destination value occurs
            // in every channel.
            const Colour source = static_cast<Colour>(s << 16 | (255 - s) << 8 | (s ^ 0x5A));
            std::fill(picture.pixels.begin(), picture.pixels.end(), source);
            Image viaBlit = page;
            blit(viaBlit, 0, 0, picture, BlitMode::AlphaBlend, alpha);
            std::vector<Colour> viaSpan = page.pixels;
            blendSpan(viaSpan.data(), static_cast<int>(viaSpan.size()), source, alpha);
            for (int d = 0; d < 256; ++d) {
                const Colour expected = reference::blend(page.at(d, 0), source, alpha);
                // Fatal, because a wrong formula could otherwise report millions of pixels: 254
                // alphas times 256 sources times 256 destinations.
                ASSERT_EQ(viaBlit.at(d, 0), expected) << "alpha " << alpha << " source " << s << " dst " << d;
                ASSERT_EQ(viaSpan[static_cast<std::size_t>(d)], expected)
                    << "alpha " << alpha << " source " << s << " dst " << d;
            }
        }
    }
}

TEST(RasterBlit, SpansOfEveryLengthBlendOnlyTheirOwnPixels) {
    std::mt19937 random(11);
    // The span starts at index 2 of 24, so even the longest, 19, ends at index 20 and leaves three
    // pixels behind it to show an overrun.
    for (int count = 0; count <= 19; ++count) {
        for (const int alpha : {-1, 0, 1, 99, 254, 255, 999}) {
            std::vector<Colour> row(24);
            for (Colour& c : row) {
                c = static_cast<Colour>(random());
            }
            // The top byte is set on purpose: at an alpha of 255 or more the colour has to be
            // stored whole, that byte included.
            const Colour colour = 0x7F123456;
            std::vector<Colour> expected = row;
            for (int i = 2; i < 2 + count && alpha > 0; ++i) {
                expected[i] = alpha >= 255 ? colour : reference::blend(row[i], colour, alpha);
            }
            blendSpan(row.data() + 2, count, colour, alpha);
            // Compares the whole row, so the pixels on both sides of the span are checked as well.
            EXPECT_EQ(row, expected) << "count " << count << " alpha " << alpha;
        }
    }
}

// The panels' one-pass shadow and body, eight, four and one pixel at a time, against the formula applied twice.
TEST(RasterBlit, TwoBlendsInOnePassEqualThePlainFormulaTwice) {
    // 263 pixels are 32 groups of eight, then one of four, then three single ones, so each step
    // width has work to do. The last seven repeat the first seven values.
    std::vector<Colour> page(256 + 7);
    for (std::size_t d = 0; d < page.size(); ++d) {
        page[d] = static_cast<Colour>((d & 0xFF) << 16 | (255 - (d & 0xFF)) << 8 | ((d * 7) & 0xFF));
    }
    // Both alphas of a pair lie between 1 and 254 here; the block test below adds pairs in which
    // one of them is 0 or 255.
    const std::pair<int, int> alphas[] = {{1, 254}, {41, 83}, {50, 100}, {80, 160}, {128, 128}, {254, 1}};
    for (const auto& [first, second] : alphas) {
        for (const auto& [c1, c2] :
             {std::pair<Colour, Colour>{0x323232, 0x7878FF}, {0xFFFFFF, 0x000000}, {0x00FF00, 0xFF00FF}}) {
            std::vector<Colour> row = page;
            blendSpanTwice(row.data(), static_cast<int>(row.size()), c1, first, c2, second);
            for (std::size_t d = 0; d < row.size(); ++d) {
                // The first colour goes on first and the second on top of its result. Swapping
                // them would give another colour, as the pair of white and black makes plain.
                ASSERT_EQ(row[d], reference::blend(reference::blend(page[d], c1, first), c2, second))
                    << "alphas " << first << "/" << second << " pixel " << d;
            }
        }
    }
}

// A block of a panel's edge, as narrow as one pixel and as wide as a row that goes eight at a time, blended
// with one or two colours, leaves every pixel of it as the formula does and every pixel beside it alone.
TEST(RasterBlit, ABlockBlendsEachRowAsThePlainFormula) {
    // The block covers rows 1 to 5 of 7, so one row above and one below must stay as they were.
    constexpr int stride = 40;
    constexpr int height = 5;
    std::vector<Colour> page(static_cast<std::size_t>(stride) * (height + 2));
    for (std::size_t d = 0; d < page.size(); ++d) {
        page[d] = static_cast<Colour>((d * 37 & 0xFF) << 16 | (255 - (d & 0xFF)) << 8 | ((d * 7) & 0xFF));
    }
    const std::pair<int, int> alphas[] = {{50, 100}, {1, 254}, {128, 0}, {80, 255}, {0, 60}, {255, 30}};
    for (int width = 1; width <= 20; ++width) {
        for (const auto& [first, second] : alphas) {
            std::vector<Colour> block = page;
            const Colour c1 = 0x323232;
            const Colour c2 = 0x7878FF;
            // The block starts at row 1, column 3. At the greatest width, 20, it ends at column
            // 22, well inside the stride of 40, so an overrun lands in pixels that are compared.
            blendBlockTwice(&block[stride + 3], stride, width, height, c1, first, c2, second);
            for (int y = 0; y < height + 2; ++y) {
                for (int x = 0; x < stride; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * stride + x;
                    Colour expected = page[at];
                    if (y >= 1 && y <= height && x >= 3 && x < 3 + width) {
                        // An alpha of 0 leaves the pixel and one of 255 replaces it. So {128, 0}
                        // ends with the first blend alone, {80, 255} with the plain second colour,
                        // and {255, 30} with the second blended onto the first whatever the page
                        // held.
                        const auto once = [](Colour d, Colour c, int alpha) {
                            return alpha <= 0 ? d : alpha >= 255 ? c : reference::blend(d, c, alpha);
                        };
                        expected = once(once(expected, c1, first), c2, second);
                    }
                    ASSERT_EQ(block[at], expected) << "width " << width << " alphas " << first << "/" << second
                                                   << " at " << x << "," << y;
                }
            }
        }
    }
}

// The three settings are drawing on one page and showing the other, both ways round, and drawing
// on the very page that is shown. In the last, showing a frame must not disturb the picture.
TEST(RasterPages, ShowingAFrameKeepsThePictureInEveryPageSetting) {
    for (const auto& [work, visible] : {std::pair{1, 0}, {0, 1}, {0, 0}}) {
        resetPages();
        setPages(work, visible);
        setPixel(10, 20, 0xABCDEF);
        copyWorkToVisible();
        EXPECT_EQ(visiblePage().at(10, 20), 0xABCDEFu) << work << visible;
        // The second frame is drawn from an empty page, so the first frame's pixel must be gone
        // from the visible page too, and not come back from an older one.
        clearScreen();
        setPixel(11, 20, 0x111111);
        copyWorkToVisible();
        EXPECT_EQ(visiblePage().at(10, 20), 0u) << work << visible;  // the page was cleared in between
        EXPECT_EQ(visiblePage().at(11, 20), 0x111111u) << work << visible;
    }
    // The pages are shared by the whole program, so they are put back for the tests that follow.
    resetPages();
}

}  // namespace
}  // namespace noosle
