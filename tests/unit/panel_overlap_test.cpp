// A panel's shadow and body are blended in one pass; the page must come out as after the two boxes drawn one
// after the other with the panel's own look, also where the panel leaves the page and at the extreme alphas.
#include <gtest/gtest.h>

#include <vector>

#include "draw/frame_state.h"
#include "draw/text.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

void paintBackground() {
    Image& page = workPage();
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            page.at(x, y) = static_cast<Colour>(((x * 3) & 0xFF) << 16 | ((y * 7) & 0xFF) << 8 | ((x ^ y) & 0xFF));
        }
    }
}

class PanelOverlapTest : public ::testing::Test {
protected:
    void SetUp() override { resetPlatformFloor(); }
    void TearDown() override { resetPlatformFloor(); }

    Panels panels;
};

TEST_F(PanelOverlapTest, OnePassEqualsShadowThenBody) {
    struct Case {
        int x1, y1, x2, y2, radius, fade, textLevel;
    };
    const Case cases[] = {
        {100, 100, 300, 250, 20, 0, 255},   // whole on the page
        {-50, -30, 120, 90, 15, 0, 200},    // off the top left: the shadow shows where the body does not
        {560, 420, 700, 560, 30, 0, 255},   // off the bottom right
        {-20, 100, 660, 200, 10, 200, 0},   // wider than the page, fading
        {630, 470, 650, 490, 5, 255, 0},    // a corner of it left; fade 255 draws the body opaque
        {10, 10, 14, 14, 0, 1, 0},          // a box smaller than the shadow's offset; a shadow of alpha 0
        {200, 200, 205, 300, 50, 0, 128},   // a radius larger than the box
        {-400, -400, -300, -300, 10, 0, 255},  // wholly off the page
        {300, 300, 300, 300, 0, 0, 255},    // a single pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " r " << c.radius
                                          << " fade " << c.fade << " level " << c.textLevel);
        Panel p;
        p.x1 = c.x1, p.y1 = c.y1, p.x2 = c.x2, p.y2 = c.y2, p.radius = c.radius, p.fade = c.fade;
        const PanelLook look = animatedPanelLook(p, c.textLevel);
        constexpr int o = panelShadowOffset;
        paintBackground();
        drawPanel(panels.painting.shapes, c.x1 + o, c.y1 + o, c.x2 + o, c.y2 + o, c.radius, look.shadowBorder, shadowColour,
                  look.shadowAlpha);
        drawPanel(panels.painting.shapes, c.x1, c.y1, c.x2, c.y2, c.radius, panelBorderColour, panelFillColour, look.bodyAlpha);
        const std::vector<Colour> expected = workPage().pixels;
        paintBackground();
        animatePanel(p, panels.still);
        drawAnimatedPanel(panels.painting, p, c.textLevel);
        EXPECT_TRUE(expected == workPage().pixels);
    }
}

}  // namespace
}  // namespace noosle
