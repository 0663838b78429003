// A frame painted only where its steps changed must equal the frame painted whole, whatever changed in the
// list: a step moved, put in, taken out, recoloured, or two overlapping ones swapped; and what it repaints
// must stay near what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/page_steps.h"
#include "platform/platform_reset.h"

namespace noosle {
namespace {

// A translucent square: order matters wherever two overlap.
struct Square {
    int x, y, size;
    Colour colour;
    bool operator==(const Square&) const = default;
};

void paintSquare(const Square& s) {
    Image& page = workPage();
    const Clip& clip = workClip();
    for (int y = std::max(s.y, clip.y1); y < std::min(s.y + s.size, clip.y2); ++y) {
        const int x1 = std::max(s.x, clip.x1);
        const int x2 = std::min(s.x + s.size, clip.x2);
        if (x1 < x2) {
            blendSpan(&page.pixels[static_cast<std::size_t>(y) * page.width + x1], x2 - x1, s.colour, 128);
        }
    }
}

struct Ground {
    bool operator==(const Ground&) const = default;
};

void paintGround(const Ground&) {
    const Clip& c = workClip();
    fillBox(workPage(), c.x1, c.y1, c.x2 - 1, c.y2 - 1, 0x202020);
}

void drawFrame(const std::vector<Square>& squares) {
    pageStep(wholePage, Ground{}, paintGround);
    for (const Square& s : squares) {
        pageStep(onPage(s.x, s.y, s.x + s.size, s.y + s.size), s, paintSquare);
    }
}

// The same squares painted whole on a page of their own.
std::vector<Colour> paintedWhole(const std::vector<Square>& squares) {
    const std::vector<Colour> kept = workPage().pixels;
    drawFrame(squares);  // outside a frame: painted at once
    std::vector<Colour> whole = workPage().pixels;
    workPage().pixels = kept;
    return whole;
}

long long areaOf(const std::vector<Clip>& clips) {
    long long area = 0;
    for (const Clip& c : clips) {
        area += static_cast<long long>(c.x2 - c.x1) * (c.y2 - c.y1);
    }
    return area;
}

struct Change {
    const char* name;
    std::vector<Square> before, after;
    long long mostRepainted;  // pixels; the tiles round each changed box up
};

const Square a{100, 100, 60, 0xFF0000};
const Square b{130, 120, 60, 0x00FF00};
const Square c{400, 300, 40, 0x0000FF};

const Change changes[] = {
    {"nothing", {a, b, c}, {a, b, c}, 0},
    {"one moved", {a, b, c}, {a, b, Square{404, 300, 40, 0x0000FF}}, 48 * 48},
    {"one put in between", {a, c}, {a, Square{300, 50, 20, 0xFFFF00}, c}, 24 * 24},
    {"one taken out from between", {a, Square{300, 50, 20, 0xFFFF00}, c}, {a, c}, 24 * 24},
    {"two overlapping swapped", {a, b, c}, {b, a, c}, 64 * 64},  // the one that left its place
    {"one recoloured", {a, b, c}, {a, b, Square{400, 300, 40, 0xFFFFFF}}, 40 * 48},
    {"all gone", {a, b, c}, {}, 2 * 64 * 64 + 40 * 48},
};

class PageStepsTest : public ::testing::TestWithParam<Change> {
protected:
    void SetUp() override { resetPlatformFloor(); }
    void TearDown() override { resetPlatformFloor(); }
};

TEST_P(PageStepsTest, PaintsWhereTheListChangedAsThePageWhole) {
    const Change& change = GetParam();
    beginFrameSteps();
    drawFrame(change.before);
    EXPECT_EQ(paintFrameSteps(), std::vector<Clip>{wholePage}) << "the first frame is whole";
    ASSERT_EQ(workPage().pixels, paintedWhole(change.before));

    beginFrameSteps();
    drawFrame(change.after);
    const std::vector<Clip> damage = paintFrameSteps();
    EXPECT_EQ(workPage().pixels, paintedWhole(change.after));
    EXPECT_LE(areaOf(damage), change.mostRepainted);
}

INSTANTIATE_TEST_SUITE_P(Changes, PageStepsTest, ::testing::ValuesIn(changes),
                         [](const ::testing::TestParamInfo<Change>& param) {
                             std::string name;
                             for (const char* ch = param.param.name; *ch != 0; ++ch) {
                                 name += *ch == ' ' ? '_' : *ch;
                             }
                             return name;
                         });

TEST(PageSteps, AFrameNotShownMakesTheNextOneWhole) {
    resetPlatformFloor();
    for (int i = 0; i < 2; ++i) {
        beginFrameSteps();
        drawFrame({a});
        paintFrameSteps();
    }
    beginFrameSteps();
    drawFrame({a});
    dropFrameSteps();
    beginFrameSteps();
    drawFrame({a});
    EXPECT_EQ(paintFrameSteps(), std::vector<Clip>{wholePage});

    // A frame begun while the window does not show paints nothing, and the one after it is whole.
    const std::vector<Colour> shown = workPage().pixels;
    beginFrameSteps(false);
    drawFrame({b});
    EXPECT_TRUE(paintFrameSteps().empty());
    EXPECT_EQ(workPage().pixels, shown);
    beginFrameSteps();
    drawFrame({b});
    EXPECT_EQ(paintFrameSteps(), std::vector<Clip>{wholePage});
    EXPECT_EQ(workPage().pixels, paintedWhole({b}));
    resetPlatformFloor();
}

// The rectangles cover each marked tile once, and besides them only gaps of one or two tiles within a row
// of tiles, which cost less painted than as another rectangle.
TEST(Damage, TilesBecomeDisjointRectanglesCoveringThemAndTheirSmallGaps) {
    constexpr int w = Damage::tileWidth;
    constexpr int h = Damage::tileHeight;
    Damage damage;
    damage.add(Clip{3, 3, 4, 4});        // one tile
    damage.add(Clip{100, 20, 140, 90});  // a block of tiles
    damage.addSpan(200, 10, 600);        // one long row
    damage.add(Clip{-50, 470, 20, 900});  // off the page in part
    damage.add(Clip{300, 300, 301, 301});  // two tiles apart from the next: bridged
    damage.add(Clip{300 + 3 * w, 300, 300 + 3 * w + 1, 301});
    damage.add(Clip{400, 300, 401, 301});  // three tiles apart from the next: not bridged
    damage.add(Clip{400 + 4 * w, 300, 400 + 4 * w + 1, 301});
    std::vector<int> cover(static_cast<std::size_t>(pageWidth) * pageHeight, 0);
    for (const Clip& r : damage.clips()) {
        for (int y = r.y1; y < r.y2; ++y) {
            for (int x = r.x1; x < r.x2; ++x) {
                ++cover[static_cast<std::size_t>(y) * pageWidth + x];
            }
        }
    }
    const auto inTiles = [](int x, int y, int x1, int y1, int x2, int y2) {
        return x / w >= x1 / w && x / w <= (x2 - 1) / w && y / h >= y1 / h && y / h <= (y2 - 1) / h;
    };
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            const bool marked = inTiles(x, y, 3, 3, 4, 4) || inTiles(x, y, 100, 20, 140, 90) ||
                                inTiles(x, y, 10, 200, 600, 201) || inTiles(x, y, 0, 470, 20, 480) ||
                                inTiles(x, y, 300, 300, 300 + 3 * w + 1, 301) || inTiles(x, y, 400, 300, 401, 301) ||
                                inTiles(x, y, 400 + 4 * w, 300, 400 + 4 * w + 1, 301);
            ASSERT_EQ(cover[static_cast<std::size_t>(y) * pageWidth + x], marked ? 1 : 0) << x << "," << y;
        }
    }
}

TEST(Damage, MostOfThePageIsPaintedWhole) {
    Damage damage;
    damage.add(Clip{0, 0, pageWidth, pageHeight * 3 / 4});
    EXPECT_EQ(damage.clips(), std::vector<Clip>{wholePage});
    Damage half;
    half.add(Clip{0, 0, pageWidth, pageHeight / 2});
    EXPECT_EQ(half.clips(), (std::vector<Clip>{Clip{0, 0, pageWidth, pageHeight / 2}}));
}

}  // namespace
}  // namespace noosle
