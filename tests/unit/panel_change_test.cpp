// A panel that swung or pulsed between two frames is repainted only in the band between its old and its new
// outline: the frame must still come out as painting it whole, and the band must stay a band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/page_steps.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

// A page with a different colour nearly everywhere, so every blend shows.
struct Ground {
    bool operator==(const Ground&) const = default;
};

void paintGround(const Ground&) {
    Image& page = workPage();
    const Clip& clip = workClip();
    for (int y = clip.y1; y < clip.y2; ++y) {
        for (int x = clip.x1; x < clip.x2; ++x) {
            page.at(x, y) = static_cast<Colour>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | ((x + y) & 0xFF));
        }
    }
}

struct Outline {
    int x1, y1, x2, y2, radius;
    int fade = 100;  // a fixed look: the shadow's border shows too
};

void drawFrame(Panels& panels, const Outline& o) {
    pageStep(wholePage, Ground{}, paintGround);
    Panel panel;
    panel.x1 = o.x1;
    panel.y1 = o.y1;
    panel.x2 = o.x2;
    panel.y2 = o.y2;
    panel.radius = o.radius;
    panel.fade = o.fade;
    animatePanel(panel, panels.still);
    drawAnimatedPanel(panels.painting, panel, 0);  // with a fade of its own, the text's level plays no part
}

std::vector<Colour> paintedWhole(Panels& panels, const Outline& o) {
    const std::vector<Colour> kept = workPage().pixels;
    drawFrame(panels, o);  // outside a frame: painted at once
    std::vector<Colour> whole = workPage().pixels;
    workPage().pixels = kept;
    return whole;
}

struct Move {
    const char* name;
    Outline before, after;
    long long mostRepainted;  // pixels: the band, rounded up to tiles, far below the panel's box
};

const Outline menu{160, 130, 470, 410, 60};

const Move moves[] = {
    {"left edge one right", menu, {161, 130, 470, 410, 60}, 10000},  // its corners shift with it
    {"swung on every edge", menu, {161, 129, 469, 411, 60}, 4 * 2 * 8 * 330},
    {"radius pulsed", menu, {160, 130, 470, 410, 65}, 8 * 4 * 80 * 8},
    {"swung and pulsed", menu, {161, 129, 469, 411, 55}, 4 * 2 * 8 * 330 + 8 * 4 * 80 * 8},
    {"narrower than its corners", {300, 200, 330, 300, 20}, {301, 199, 331, 301, 25}, 50 * 120},
    {"into the page's corner", {-20, -30, 100, 90, 15}, {-19, -31, 101, 91, 20}, 2 * 8 * 140 * 4},
    {"far away", {20, 20, 120, 120, 15}, {400, 300, 500, 400, 15}, 2 * 116 * 120},
};

class PanelChangeTest : public ::testing::TestWithParam<Move> {
protected:
    void SetUp() override {
        resetPlatformFloor();
        panels.still = true;
    }
    void TearDown() override {
        resetPlatformFloor();
    }

    Panels panels;
};

TEST_P(PanelChangeTest, RepaintsTheBandAndPaintsAsTheWholePage) {
    const Move& move = GetParam();
    beginFrameSteps();
    drawFrame(panels, move.before);
    paintFrameSteps();
    ASSERT_EQ(workPage().pixels, paintedWhole(panels, move.before));

    beginFrameSteps();
    drawFrame(panels, move.after);
    long long area = 0;
    for (const Clip& c : paintFrameSteps()) {
        area += static_cast<long long>(c.x2 - c.x1) * (c.y2 - c.y1);
    }
    EXPECT_EQ(workPage().pixels, paintedWhole(panels, move.after));
    EXPECT_GT(area, 0);
    EXPECT_LE(area, move.mostRepainted);
}

// The menu's panel at rest swings every edge a pixel and pulses its radius five a frame: its corners' rows
// all change, and down a steep stretch of a curve rows alike within a rectangle are blended as one block.
// Every frame of a long walk must come out as painting it whole, in looks that blend twice, once (the shadow's
// border unseen) and not at all (an opaque body).
TEST(PanelWalk, SwingingAndPulsingEveryFrameAsPaintedWhole) {
    for (const int fade : {100, 0, 255}) {
        resetPlatformFloor();
        Panels panels;
        Panel panel;
        panel.x1 = 160;
        panel.y1 = 130;
        panel.x2 = 470;
        panel.y2 = 410;
        panel.x1Min = panel.x1 - 3;
        panel.x1Max = panel.x1 + 3;
        panel.x2Min = panel.x2 - 3;
        panel.x2Max = panel.x2 + 3;
        panel.y1Min = panel.y1 - 3;
        panel.y1Max = panel.y1 + 3;
        panel.y2Min = panel.y2 - 3;
        panel.y2Max = panel.y2 + 3;
        panel.stepX1 = 1;
        panel.stepX2 = -1;
        panel.stepY1 = -1;
        panel.stepY2 = 1;
        panel.radius = 60;
        panel.radiusStep = 5;
        panel.radiusMin = 20;
        panel.radiusMax = 100;
        panel.fade = fade;
        for (int frame = 0; frame < 40; ++frame) {
            const Panel shown = panel;
            beginFrameSteps();
            pageStep(wholePage, Ground{}, paintGround);
            animatePanel(panel, panels.still);
            drawAnimatedPanel(panels.painting, panel, 100);  // a fade of 0 takes its look from the texts' level
            paintFrameSteps();
            const std::vector<Colour> damaged = workPage().pixels;
            Panel again = shown;
            paintGround(Ground{});
            animatePanel(again, panels.still);
            drawAnimatedPanel(panels.painting, again, 100);  // outside a frame: painted at once
            ASSERT_EQ(damaged, workPage().pixels) << "fade " << fade << ", frame " << frame;
            workPage().pixels = damaged;
        }
    }
    resetPlatformFloor();
}

INSTANTIATE_TEST_SUITE_P(Moves, PanelChangeTest, ::testing::ValuesIn(moves),
                         [](const ::testing::TestParamInfo<Move>& param) {
                             std::string name;
                             for (const char* ch = param.param.name; *ch != 0; ++ch) {
                                 name += *ch == ' ' || *ch == '\'' ? '_' : *ch;
                             }
                             return name;
                         });

}  // namespace
}  // namespace noosle
