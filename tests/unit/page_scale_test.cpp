// The page scaled into the window: a stroke keeps its width wherever it stands, whole multiples show every
// page pixel as a square block, a pixel between whole multiples shows the page pixels by the share of it they
// cover, a rectangle scaled alone fits the page scaled whole, and the pointer finds what a window pixel shows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/page_scale.h"
#include "platform/page_view.h"
#include "scale_reference.h"

namespace noosle {
namespace {

struct WindowSize {
    int w, h;
    const char* what;
};

// Windows and desktops of players, with the page's scale across and down in the viewport.
constexpr WindowSize betweenMultiples[] = {
    {1366, 768, "full screen on a laptop: 1.6"},
    {1280, 800, "1.666 across, 1.667 down"},
    {960, 720, "1.5"},
    {800, 600, "1.25"},
    {1001, 751, "odd: 1.564 across, 1.5625 down"},
    {853, 640, "odd: nearly 4/3"},
    {700, 900, "1.09, bars above and below"},
    {1279, 959, "one short of twice"},
};

constexpr WindowSize wholeMultiples[] = {
    {640, 480, "1"}, {1280, 960, "2"}, {1920, 1080, "2 on a full HD desktop"}, {1920, 1440, "3"}, {2560, 1920, "4"},
};

std::string nameOf(const WindowSize& size) {
    return std::to_string(size.w) + "x" + std::to_string(size.h) + " (" + size.what + ")";
}

Image randomPage(std::mt19937& engine) {
    Image page = createImage(pageWidth, pageHeight);
    for (Colour& c : page.pixels) {
        c = static_cast<Colour>(engine());  // the top byte too: the window never shows it
    }
    return page;
}

PageScaler scalerFor(const WindowSize& size) {
    PageScaler scaler;
    scaler.setViewport(pageViewport(size.w, size.h));
    return scaler;
}

// The viewport's pixels, row after row.
std::vector<Colour> scaleWhole(PageScaler& scaler, const Image& page) {
    const PageRect& view = scaler.viewport();
    std::vector<Colour> out(static_cast<std::size_t>(view.w) * view.h, 0xDEAD);
    scaler.scale(page, view, out.data(), static_cast<std::size_t>(view.w));
    return out;
}

// How one page line shows across the window: the ink of each window pixel from 0 to 1.
std::vector<double> inkAcross(const Image& page, PageScaler& scaler, bool columns) {
    const PageRect& view = scaler.viewport();
    const PageRect line = columns ? PageRect{view.x, view.y + view.h / 2, view.w, 1}
                                  : PageRect{view.x + view.w / 2, view.y, 1, view.h};
    std::vector<Colour> out(static_cast<std::size_t>(columns ? view.w : view.h));
    scaler.scale(page, line, out.data(), 1);
    std::vector<double> ink;
    for (const Colour c : out) {
        ink.push_back(static_cast<double>(c & 0xFF) / 255.0);
    }
    return ink;
}

// A one-pixel line on the page, at each place across (or down), has the same ink in the window, the page's
// scale, and lies in one run of window pixels, at most its two ends mixed.
void expectEvenStrokes(const WindowSize& size, bool columns) {
    PageScaler scaler = scalerFor(size);
    const PageRect& view = scaler.viewport();
    const int n = columns ? pageWidth : pageHeight;
    const double scale = static_cast<double>(columns ? view.w : view.h) / n;
    Image page = createImage(pageWidth, pageHeight);
    for (int at = 0; at < n; ++at) {
        std::fill(page.pixels.begin(), page.pixels.end(), 0);
        for (int along = 0; along < (columns ? pageHeight : pageWidth); ++along) {
            (columns ? page.at(at, along) : page.at(along, at)) = 0xFFFFFF;
        }
        const std::vector<double> ink = inkAcross(page, scaler, columns);
        double total = 0;
        int first = -1;
        int last = -1;
        for (int i = 0; i < static_cast<int>(ink.size()); ++i) {
            total += ink[static_cast<std::size_t>(i)];
            if (ink[static_cast<std::size_t>(i)] > 0) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        const std::string where = nameOf(size) + (columns ? ", column " : ", row ") + std::to_string(at);
        ASSERT_NEAR(total, scale, 0.02) << where;
        ASSERT_LE(last - first + 1, static_cast<int>(std::ceil(scale)) + 1) << where;
        for (int i = first + 1; i < last; ++i) {
            ASSERT_EQ(ink[static_cast<std::size_t>(i)], 1.0) << where << ": a mixed pixel inside the stroke at " << i;
        }
    }
}

TEST(PageScale, StrokesKeepOneWidthWhereverTheyStand) {
    for (const WindowSize& size : betweenMultiples) {
        expectEvenStrokes(size, true);
        expectEvenStrokes(size, false);
    }
    for (const WindowSize& size : wholeMultiples) {
        expectEvenStrokes(size, true);
    }
}

TEST(PageScale, WholeMultiplesShowEveryPagePixelAsASquareBlock) {
    std::mt19937 engine(27);
    const Image page = randomPage(engine);
    for (const WindowSize& size : wholeMultiples) {
        PageScaler scaler = scalerFor(size);
        const PageRect& view = scaler.viewport();
        const int k = view.w / pageWidth;
        ASSERT_EQ(view.w, k * pageWidth) << nameOf(size);
        ASSERT_EQ(view.h, k * pageHeight) << nameOf(size);
        const std::vector<Colour> out = scaleWhole(scaler, page);
        for (int y = 0; y < view.h; ++y) {
            for (int x = 0; x < view.w; ++x) {
                ASSERT_EQ(out[static_cast<std::size_t>(y) * view.w + x], page.at(x / k, y / k) & rgbMask)
                    << nameOf(size) << " at " << x << "," << y;
            }
        }
    }
}

// Two rounding steps of 1/256 each: at most two steps of a channel from the exact shares.
TEST(PageScale, BetweenWholeMultiplesAPixelShowsThePagePixelsByTheirShares) {
    std::mt19937 engine(1366);
    const Image page = randomPage(engine);
    for (const WindowSize& size : betweenMultiples) {
        PageScaler scaler = scalerFor(size);
        const PageRect& view = scaler.viewport();
        const std::vector<Colour> out = scaleWhole(scaler, page);
        const reference::ViewShares shares = reference::sharesOf(view);
        for (int y = 0; y < view.h; ++y) {
            for (int x = 0; x < view.w; ++x) {
                const Colour seen = out[static_cast<std::size_t>(y) * view.w + x];
                ASSERT_LE(reference::channelError(seen, reference::sharedColour(page, shares, x, y)), 2.0)
                    << nameOf(size) << " at " << x << "," << y;
                ASSERT_EQ(seen & ~rgbMask, 0u);
            }
        }
    }
}

// A changed page rectangle, scaled alone into the window at windowRectOf, leaves the window as the changed
// page scaled whole: also the window pixels that mix it with its unchanged neighbours are made anew.
TEST(PageScale, ARectangleScaledAloneFitsThePageScaledWhole) {
    const PageRect changes[] = {
        {0, 0, 1, 1},     {639, 479, 1, 1}, {5, 7, 1, 1},    {320, 0, 1, 480}, {0, 240, 640, 1},
        {100, 50, 3, 2},  {101, 51, 16, 16}, {0, 0, 640, 480}, {638, 10, 2, 30},
    };
    std::mt19937 engine(20261217);
    std::vector<WindowSize> sizes(std::begin(betweenMultiples), std::end(betweenMultiples));
    sizes.insert(sizes.end(), std::begin(wholeMultiples), std::end(wholeMultiples));
    for (const WindowSize& size : sizes) {
        PageScaler scaler = scalerFor(size);
        const PageRect& view = scaler.viewport();
        Image page = randomPage(engine);
        std::vector<Colour> window = scaleWhole(scaler, page);
        for (const PageRect& change : changes) {
            fillBox(page, change.x, change.y, change.x + change.w - 1, change.y + change.h - 1, engine() & rgbMask);
            PageRect out = windowRectOf(view, change);
            const std::string where = nameOf(size) + ", page rectangle at " + std::to_string(change.x) + "," +
                                      std::to_string(change.y) + " of " + std::to_string(change.w) + "x" +
                                      std::to_string(change.h);
            // The window rectangle stays near the change's own blocks: one block more on each side at most.
            const int blockW = (view.w + pageWidth - 1) / pageWidth;
            const int blockH = (view.h + pageHeight - 1) / pageHeight;
            EXPECT_LE(out.w, (change.w + 2) * blockW) << where;
            EXPECT_LE(out.h, (change.h + 2) * blockH) << where;
            scaler.scale(page, out, &window[static_cast<std::size_t>(out.y - view.y) * view.w + (out.x - view.x)],
                         static_cast<std::size_t>(view.w));
            ASSERT_EQ(window, scaleWhole(scaler, page)) << where;
        }
    }
}

// Where a window pixel mixes two page pixels, the pointer on it points at the one that covers at least half.
TEST(PageScale, ThePointerFindsThePagePixelAWindowPixelShowsMost) {
    for (const WindowSize& size : betweenMultiples) {
        PageScaler scaler = scalerFor(size);
        const PageRect view = scaler.viewport();
        Image page = createImage(pageWidth, pageHeight);
        for (const bool columns : {true, false}) {
            const int n = columns ? pageWidth : pageHeight;
            for (int at = 0; at < n; at += 7) {
                std::fill(page.pixels.begin(), page.pixels.end(), 0);
                for (int along = 0; along < (columns ? pageHeight : pageWidth); ++along) {
                    (columns ? page.at(at, along) : page.at(along, at)) = 0xFFFFFF;
                }
                const std::vector<double> ink = inkAcross(page, scaler, columns);
                for (int i = 0; i < static_cast<int>(ink.size()); ++i) {
                    const int pointed = columns ? pageColumnAt(view, view.x + i) : pageRowAt(view, view.y + i);
                    const double shown = ink[static_cast<std::size_t>(i)];
                    const std::string where = nameOf(size) + (columns ? ", window column " : ", window row ") +
                                              std::to_string(i) + " with page line " + std::to_string(at);
                    if (pointed == at) {
                        ASSERT_GE(shown, 0.49) << where;
                    } else {
                        ASSERT_LE(shown, 0.51) << where << " points at " << pointed;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace noosle
