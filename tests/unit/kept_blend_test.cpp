// Panels blended over the laid backdrop from the kept blends must come out as the plain drawing over the
// same pixels: on the page and off it, swinging from frame to frame, fading, after a drawing under them,
// and after the backdrop changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "draw/frame_state.h"
#include "draw/text.h"
#include "platform/backdrop.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

Image patterned(int width, int height, int seed) {
    Image image = createImage(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.at(x, y) = static_cast<Colour>(((x * 3 + seed) & 0xFF) << 16 | ((y * 7) & 0xFF) << 8 | ((x ^ y) & 0xFF));
        }
    }
    return image;
}

struct Case {
    int x1, y1, x2, y2, radius, fade, textLevel;
};

// Shadow and body as two plain boxes, the way drawAnimatedPanel is specified to draw them.
void drawPlainPanel(Panels& panels, const Case& c, int shift) {
    const int shadowAlpha = c.fade == 0 ? halfToEven(c.textLevel, 6) : halfToEven(c.fade, 2);
    const int bodyAlpha = c.fade == 0 ? halfToEven(c.textLevel, 3) : c.fade;
    const Colour shadowBorder = c.fade == 0 ? keyColour : shadowColour;
    drawPanel(panels.painting.shapes, c.x1 + shift + 8, c.y1 + 8, c.x2 + 8, c.y2 + shift + 8, c.radius, shadowBorder, shadowColour, shadowAlpha);
    drawPanel(panels.painting.shapes, c.x1 + shift, c.y1, c.x2, c.y2 + shift, c.radius, panelBorderColour, panelFillColour, bodyAlpha);
}

void drawKeptPanel(Panels& panels, const Case& c, int shift) {
    Panel p;
    p.x1 = c.x1 + shift, p.y1 = c.y1, p.x2 = c.x2, p.y2 = c.y2 + shift, p.radius = c.radius, p.fade = c.fade;
    animatePanel(p, panels.still);
    drawAnimatedPanel(panels.painting, p, c.textLevel);
}

class KeptBlendTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        panels.still = true;
    }
    void TearDown() override {
        invalidateBackdrop();
        resetPlatformFloor();
    }

    // The plain frame: the two pictures blitted, then whatever comes on top.
    std::vector<Colour> plainFrame(const std::function<void()>& draw) {
        blit(workPage(), 0, 0, background, BlitMode::Transparent);
        blit(workPage(), 200, titleY, title, BlitMode::Transparent);
        draw();
        return workPage().pixels;
    }
    std::vector<Colour> keptFrame(const std::function<void()>& draw) {
        layBackdrop(background, title, 200, titleY);
        draw();
        return workPage().pixels;
    }

    bool sameFrames(const std::function<void()>& plain, const std::function<void()>& kept) {
        return plainFrame(plain) == keptFrame(kept);
    }
    // Each case is drawn the plain way and from the kept blends, as panels of one frame.
    bool samePanels(const std::vector<Case>& cases) {
        const auto each = [&](void (*draw)(Panels&, const Case&, int)) {
            return [this, &cases, draw] {
                for (const Case& c : cases) {
                    draw(panels, c, 0);
                }
            };
        };
        return sameFrames(each(drawPlainPanel), each(drawKeptPanel));
    }

    Image background = patterned(pageWidth, pageHeight, 0);
    Image title = patterned(215, 43, 99);
    int titleY = 40;
    Panels panels;
};

TEST_F(KeptBlendTest, PanelsOverTheBackdropEqualPlainBlendsFrameAfterFrame) {
    const Case cases[] = {
        {100, 100, 300, 250, 20, 0, 250},    // whole on the page, resting alphas
        {-50, -30, 120, 90, 15, 0, 250},     // off the top left
        {560, 420, 700, 560, 30, 0, 250},    // off the bottom right
        {-20, 100, 660, 200, 10, 160, 0},    // wider than the page, the dialog's fade
        {20, 30, 600, 60, 40, 0, 250},       // over the title
        {630, 470, 650, 490, 5, 255, 0},     // fade 255 draws the body opaque
        {200, 200, 205, 300, 50, 0, 250},    // a radius larger than the box
        {300, 300, 300, 300, 0, 0, 250},     // a single pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " r " << c.radius
                                          << " fade " << c.fade);
        // From the second frame the blends are kept; the shift moves two edges as a swing does, so the
        // kept rows widen and are read at other columns.
        for (const int shift : {0, 1, 2, 3, 2, -3, 0}) {
            ASSERT_TRUE(sameFrames([&] { drawPlainPanel(panels, c, shift); }, [&] { drawKeptPanel(panels, c, shift); }))
                << "shift " << shift;
        }
    }
}

TEST_F(KeptBlendTest, AFadeEveryFrameAndTwoPanelsInOneFrame) {
    const Case left{30, 170, 345, 400, 30, 0, 0};
    const Case right{370, 170, 600, 400, 20, 0, 0};
    for (int level = 0; level <= 250; level += 25) {
        const Case a{left.x1, left.y1, left.x2, left.y2, left.radius, 0, level};
        const Case b{right.x1, right.y1, right.x2, right.y2, right.radius, 0, level};
        ASSERT_TRUE(samePanels({a, b})) << "level " << level;
    }
}

TEST_F(KeptBlendTest, ADrawingUnderThePanelIsBlendedOverNotCovered) {
    const Case c{100, 100, 400, 300, 20, 0, 250};
    const auto under = [] { fillBox(workPage(), 150, 150, 350, 250, 0x00FF00); };
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(sameFrames(
            [&] {
                under();
                drawPlainPanel(panels, c, 0);
            },
            [&] {
                under();
                drawKeptPanel(panels, c, 0);
            }))
            << "frame " << frame;
    }
    // Two panels over each other: the upper one blends over the lower, not over the backdrop.
    const Case upper{250, 200, 500, 380, 30, 0, 250};
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(samePanels({c, upper})) << "frame " << frame;
    }
}

TEST_F(KeptBlendTest, ANewBackdropDropsTheKeptBlends) {
    const Case c{100, 100, 400, 300, 20, 0, 250};
    for (int frame = 0; frame < 3; ++frame) {
        keptFrame([&] { drawKeptPanel(panels, c, 0); });
    }
    // The same buffers with other pixels: only the notice of new pictures tells.
    const Image other = patterned(pageWidth, pageHeight, 77);
    std::copy(other.pixels.begin(), other.pixels.end(), background.pixels.begin());
    invalidateBackdrop();
    EXPECT_EQ(keptFrame([] {})[5], background.pixels[5]);
    EXPECT_TRUE(samePanels({c}));
    EXPECT_TRUE(samePanels({c}));
    // The title moved: composed anew, and what lay over it too.
    const Case overTitle{150, 20, 450, 120, 20, 0, 250};
    for (titleY = 40; titleY >= 30; --titleY) {
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_TRUE(samePanels({overTitle})) << "title at " << titleY;
        }
    }
}

TEST_F(KeptBlendTest, KeptBlendsOfAScreenLeftBehindAreLetGo) {
    const Case c{100, 100, 400, 300, 20, 0, 250};
    for (int frame = 0; frame < 3; ++frame) {
        keptFrame([&] { drawKeptPanel(panels, c, 0); });
    }
    EXPECT_GT(keptBlendPixels(), 200u * 150u);
    keptFrame([] {});
    keptFrame([] {});
    EXPECT_EQ(keptBlendPixels(), 0u);
}

}  // namespace
}  // namespace noosle
