#include "widgets/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/frame_state.h"
#include "draw/font.h"
#include "platform/platform_reset.h"
#include "raster_reference.h"
#include "shell/main_loop.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

// The rounded box drawn the plain way, one fresh image per box, as the game's drawing is defined.
void referencePanel(int x1, int y1, int x2, int y2, int r, Colour border, Colour fill, int alpha) {
    constexpr double pi = 3.141;
    const int w = x2 - x1;
    const int h = y2 - y1;
    Image image = createImage(w + 1, h + 1);
    drawArc(image, r, r, r, border, pi / 2, pi, false);
    drawArc(image, w - r, r, r, border, 0, pi / 2, false);
    drawArc(image, w - r, h - r, r, border, pi / 2 + pi, 2 * pi, false);
    drawArc(image, r, h - r, r, border, pi, pi / 2 + pi, false);
    for (const auto& [cx, cy] : {std::pair{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}}) {
        drawArc(image, cx, cy, r - 1, fill, 0, 2 * std::numbers::pi, true);
    }
    drawLine(image, r, 0, w - r, 0, border);
    drawLine(image, 0, r, 0, h - r, border);
    drawLine(image, r, h, w - r, h, border);
    drawLine(image, w, r, w, h - r, border);
    fillBox(image, 1, r, w - 1, h - r, fill);
    fillBox(image, r, 1, w - r, h - 1, fill);
    reference::blit(workPage(), x1, y1, image, BlitMode::AlphaBlend, alpha);
    destroyImage(image);
}

// A page with a different colour nearly everywhere, so every blend shows.
void paintBackground() {
    Image& page = workPage();
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            page.at(x, y) = static_cast<Colour>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF));
        }
    }
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { resetPlatformFloor(); }
    void TearDown() override { resetPlatformFloor(); }

    ScreenState screen;
};

struct BoxCase {
    int x1, y1, x2, y2, r;
    Colour border, fill;
    int alpha;
};

TEST_F(PanelTest, DrawsPixelForPixelWhatThePlainDrawingDraws) {
    const BoxCase cases[] = {
        {160, 130, 470, 410, 60, 0xFFFFFF, 0x7878FF, 100},  // the main menu
        {168, 138, 478, 418, 60, keyColour, 0x323232, 50},  // its shadow
        {245, 205, 395, 233, 11, keyColour, 0x320032, 30},  // a button shadow
        {40, 70, 600, 420, 15, 0xFFFFFF, 0x7878FF, 255},
        {100, 100, 540, 340, 50, 0x323232, 0x323232, 1},
        {30, 170, 345, 400, 105, 0xFFFFFF, 0x7878FF, 43},   // a radius beyond half the height
        {10, 10, 20, 20, 0, 0xFFFFFF, 0x7878FF, 128},
        {10, 10, 20, 20, 1, 0xFFFFFF, 0x7878FF, 200},
        {50, 60, 50, 60, 3, 0xFFFFFF, 0x7878FF, 255},      // a single pixel
        {-40, -30, 100, 90, 20, 0xFFFFFF, 0x7878FF, 99},    // cut by the page's top-left
        {580, 440, 700, 520, 25, 0xFFFFFF, 0x7878FF, 254},  // cut by the page's bottom-right
        {200, 200, 260, 230, 40, 0xFFFFFF, keyColour, 180}, // an outline only
        {300, 300, 330, 310, 11, 0x01020304, 0x7878FF, 77}, // a stray alpha byte in a colour
        {300, 300, 330, 310, 11, 0xFFFFFF, 0xAB7878FF, 255}, // ... kept where the colour replaces the page
        {-3, 200, 2, 260, 2, 0xFFFFFF, 0x7878FF, 2},         // narrower than one group of pixels
        {637, 5, 645, 30, 4, 0x00FF00, 0x7878FF, 253},       // cut on the right within a group
        {101, 470, 104, 490, 1, 0xFFFFFF, 0x000000, 129},    // cut at the bottom, odd start
        {-641, -481, 1281, 961, 300, 0xFFFFFF, 0x7878FF, 60}, // larger than the page on every side
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " r " << c.r
                                          << " alpha " << c.alpha);
        paintBackground();
        referencePanel(c.x1, c.y1, c.x2, c.y2, c.r, c.border, c.fill, c.alpha);
        const std::vector<Colour> expected = workPage().pixels;
        paintBackground();
        drawPanel(screen.panels.painting.shapes, c.x1, c.y1, c.x2, c.y2, c.r, c.border, c.fill, c.alpha);
        // Twice: the second draw of a shape comes from the reused one.
        paintBackground();
        drawPanel(screen.panels.painting.shapes, c.x1, c.y1, c.x2, c.y2, c.r, c.border, c.fill, c.alpha);
        int differing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            differing += expected[i] != workPage().pixels[i] ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
}

// Every radius the game's panels pulse through and beyond, in boxes just wide and high enough for their
// corners, a pixel more or less, and a large one: the shapes made from their corners stay the drawn ones.
TEST_F(PanelTest, EveryRadiusAndSizeMatchesThePlainDrawing) {
    for (int r = 0; r <= 130; r += r < 30 ? 1 : 7) {
        for (const auto& [w, h] : {std::pair{2 * r, 2 * r}, {2 * r + 1, 2 * r}, {2 * r, 2 * r + 1},
                                   {2 * r - 1, 2 * r + 5}, {2 * r + 5, 2 * r - 1}, {2 * r + 3, 2 * r + 2},
                                   {310 + r % 3, 280}}) {
            if (w < 0 || h < 0) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << "r " << r << " " << w << "x" << h);
            const int x1 = 100 - r / 2;
            const int y1 = 60 - r / 3;
            paintBackground();
            referencePanel(x1, y1, x1 + w, y1 + h, r, 0xFFFFFF, 0x7878FF, 200);
            const std::vector<Colour> expected = workPage().pixels;
            paintBackground();
            drawPanel(screen.panels.painting.shapes, x1, y1, x1 + w, y1 + h, r, 0xFFFFFF, 0x7878FF, 200);
            ASSERT_TRUE(expected == workPage().pixels);
        }
    }
}

TEST_F(PanelTest, AlphaZeroAndUpsideDownBoxesChangeNothing) {
    paintBackground();
    const std::vector<Colour> before = workPage().pixels;
    drawPanel(screen.panels.painting.shapes, 100, 100, 300, 300, 20, 0xFFFFFF, 0x7878FF, 0);
    drawPanel(screen.panels.painting.shapes, 300, 100, 100, 300, 20, 0xFFFFFF, 0x7878FF, 255);
    drawPanel(screen.panels.painting.shapes, 100, 300, 300, 100, 20, 0xFFFFFF, 0x7878FF, 255);
    EXPECT_EQ(before, workPage().pixels);
}

TEST_F(PanelTest, CoversExactlyItsCornersInclusive) {
    clearScreen();
    drawPanel(screen.panels.painting.shapes, 100, 50, 250, 78, 11, 0xFFFFFF, 0x7878FF, 255);
    int left = pageWidth, right = -1, top = pageHeight, bottom = -1;
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            if (workPage().at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(left, 100);
    EXPECT_EQ(right, 250);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(bottom, 78);
    EXPECT_EQ(workPage().at(175, 64), 0x7878FFu);  // the body colour replaces the page at full strength
    EXPECT_EQ(workPage().at(175, 50), 0xFFFFFFu);  // the border line
    EXPECT_EQ(workPage().at(100, 50), 0u);          // the rounded corner leaves the page alone
}

Panel mainMenuPanel() {
    ScreenState screen;
    buildScreen(screen, ScreenId::MainMenu, false);
    return screen.panels.target;
}

TEST_F(PanelTest, AnEdgeRunsOnePixelPastItsSwingBeforeTurning) {
    Panel p = mainMenuPanel();
    std::vector<int> lefts;
    for (int i = 0; i < 20; ++i) {
        lefts.push_back(p.x1);
        swingPanel(p);
    }
    const std::vector<int> expected = {160, 161, 162, 163, 164, 163, 162, 161, 160, 159,
                                       158, 157, 156, 157, 158, 159, 160, 161, 162, 163};
    EXPECT_EQ(lefts, expected);
}

TEST_F(PanelTest, TheRadiusPulsesFiveAFramePastItsBounds) {
    Panel p = mainMenuPanel();
    ASSERT_EQ(p.radius, 60);
    int highest = p.radius, lowest = p.radius;
    for (int i = 0; i < 60; ++i) {
        pulsePanel(p);
        highest = std::max(highest, p.radius);
        lowest = std::min(lowest, p.radius);
    }
    EXPECT_EQ(highest, 105);
    EXPECT_EQ(lowest, 15);
}

TEST_F(PanelTest, AnimatedPanelBlendsByTheTextLevelOrByItsFade) {
    Panel p;
    p.x1 = 200, p.x2 = 400, p.y1 = 200, p.y2 = 400;
    p.x1Min = 150, p.x1Max = 250, p.x2Min = 350, p.x2Max = 450;
    p.y1Min = 150, p.y1Max = 250, p.y2Min = 350, p.y2Max = 450;
    p.stepX1 = 1, p.stepX2 = -1, p.stepY1 = -1, p.stepY2 = 1;
    p.radius = 20, p.radiusStep = 5, p.radiusMin = 10, p.radiusMax = 50;
    // Both divisions round halves to even: 129 / 6 = 21.5 gives 22, 255 / 6 = 42.5 gives 42, 1 / 2 gives 0.
    struct Case {
        int textLevel, fade, shadowAlpha, bodyAlpha;
    } cases[] = {{128, 0, 21, 43}, {253, 0, 42, 84}, {129, 0, 22, 43},
                 {255, 0, 42, 85}, {128, 200, 100, 200}, {128, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "textLevel " << c.textLevel << " fade " << c.fade);
        Panel q = p;
        q.fade = c.fade;
        paintBackground();
        referencePanel(208, 208, 408, 408, 20, c.fade == 0 ? keyColour : 0x323232, 0x323232, c.shadowAlpha);
        referencePanel(200, 200, 400, 400, 20, 0xFFFFFF, 0x7878FF, c.bodyAlpha);
        const std::vector<Colour> expected = workPage().pixels;
        paintBackground();
        animatePanel(q, screen.panels.still);
        drawAnimatedPanel(screen.panels.painting, q, c.textLevel);
        EXPECT_TRUE(expected == workPage().pixels);
        // Drawn first with the old geometry, then moved on by one swing and one pulse step.
        EXPECT_EQ(q.x1, 201);
        EXPECT_EQ(q.x2, 399);
        EXPECT_EQ(q.y1, 199);
        EXPECT_EQ(q.y2, 401);
        EXPECT_EQ(q.radius, 25);
    }
}

// The menu panel morphs from the main menu toward the options menu.
TEST_F(PanelTest, MenuPanelMorphsThreeAFrameAndPulsesOnlyWhenArrived) {
    buildScreen(screen, ScreenId::MainMenu, false);
    screen.panels.current = screen.panels.target;
    buildScreen(screen, ScreenId::OptionsMenu, false);
    ASSERT_EQ(screen.panels.settled, 0);
    const Panel target = screen.panels.target;
    int frames = 0;
    while (screen.panels.settled != 23 && frames < 100) {
        const Panel before = screen.panels.current;
        animateMenuPanel(screen.panels);
        drawMenuPanel(screen.panels, screen.panels.painting, screen.title, Font{}, 0);
        ++frames;
        // Each edge moves up to 3 toward its goal, then swings by one.
        const int morphed = screen.panels.current.x1 - screen.panels.current.stepX1;
        EXPECT_EQ(morphed, before.x1 + std::clamp(target.x1 - before.x1, -3, 3));
        if (screen.panels.settled != 23) {
            // Frozen pulse: the radius only follows the morph toward 60, which it already has.
            EXPECT_EQ(screen.panels.current.radius, target.radius);
        }
    }
    ASSERT_EQ(screen.panels.settled, 23);
    // 40 pixels for the left edge and 25 for the top take their time at 3 a frame.
    EXPECT_GE(frames, 10);
    EXPECT_EQ(std::abs(screen.panels.current.x1 - target.x1), 1);
    EXPECT_EQ(screen.panels.current.x1Max, target.x1 + 3);
    EXPECT_EQ(screen.panels.current.titleY, target.titleY);
    const int radius = screen.panels.current.radius;
    EXPECT_EQ(radius, target.radius + 5);  // the pulse ran in the frame of arrival
    animateMenuPanel(screen.panels);
    drawMenuPanel(screen.panels, screen.panels.painting, screen.title, Font{}, 0);
    EXPECT_EQ(screen.panels.current.radius, radius + 5);
}

TEST_F(PanelTest, SixtyPixelsOfEdgeTakeTwentyFramesOfMorph) {
    buildScreen(screen, ScreenId::MainMenu, false);
    screen.panels.current = screen.panels.target;
    // Swing frozen (no amplitude, no steps) to see the morph alone.
    for (Panel* p : {&screen.panels.current, &screen.panels.target}) {
        p->swingX = p->swingY = 0;
        p->stepX1 = p->stepX2 = p->stepY1 = p->stepY2 = 0;
        p->x1Max = p->x1Min = p->x1;
        p->x2Max = p->x2Min = p->x2;
        p->y1Max = p->y1Min = p->y1;
        p->y2Max = p->y2Min = p->y2;
    }
    screen.panels.target.x1 += 60;
    screen.panels.settled = 0;
    int frames = 0;
    while (screen.panels.settled != 23 && frames < 100) {
        animateMenuPanel(screen.panels);
        drawMenuPanel(screen.panels, screen.panels.painting, screen.title, Font{}, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(screen.panels.current.x1, screen.panels.target.x1);
}

}  // namespace
}  // namespace noosle
