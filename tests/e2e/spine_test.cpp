/*
 * Runs the whole game through a FrameDriver, one frame at a time, and checks what the main loop
 * itself does from start to shutdown. A test starts the driver, queues a key or places the
 * pointer, runs frames, and then reads the live pictures, pointer, looks and screen state. Input
 * has no effect until the next frame() call, so each expectation belongs to the frame just run.
 * The later tests share a fixture with an empty screen, which leaves the loop's own polling,
 * fading and flying to be seen alone.
 */
#include <gtest/gtest.h>

#include "draw/frame_state.h"
#include "draw/pictures.h"
#include "files/settings.h"
#include "support/frame_driver.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

using testing::FrameDriver;
using testing::ProgramFolder;

// Expected with and without the picture files: a missing file must still leave a picture that is
// held and later released.
constexpr int pictureCount = 18;

// The key is queued before any frame has run, so the loop must leave before it presents anything,
// which is why framesPresented stays 0.
TEST(Spine, QuitKeysInTheFirstFrameDestroyAllPicturesAndExitZero) {
    for (const KeyPress& key : {pressedKey(Key::Escape), pressedKey(Key::Close)}) {
        FrameDriver driver;
        driver.start();
        driver.key(key);
        EXPECT_EQ(driver.frame(), FrameResult::Shutdown);
        EXPECT_EQ(driver.backend().framesPresented, 0);
        // A reference, not a copy: the same object is read again after the shutdown.
        const Pictures& pictures = driver.game().session.resources.pictures;
        // The Shutdown result frees nothing yet; the pictures go only with shutDownNow().
        EXPECT_EQ(pictures.heldCount(), pictureCount);
        EXPECT_EQ(driver.shutDownNow(), 0);
        EXPECT_EQ(pictures.heldCount(), 0);
        EXPECT_TRUE(pictures.background.empty());
        EXPECT_TRUE(pictures.gallowsAt(11).empty());
    }
}

TEST(Spine, StartsAndEndsWithoutAnyPictures) {
    FrameDriver driver(ProgramFolder::Content::WithoutData);
    driver.start();
    EXPECT_TRUE(driver.backend().screenOpened);
    const Pictures& pictures = driver.game().session.resources.pictures;
    // Asserted rather than expected, because the next check reads a pixel and needs a picture that
    // has some.
    ASSERT_EQ(pictures.background.width, 640);
    EXPECT_EQ(pictures.background.at(0, 0), keyColour);  // a missing picture stays transparent
    EXPECT_EQ(driver.frames(5), 5);
    EXPECT_EQ(driver.capture().at(0, 0), 0u);  // nothing drawn there: the cleared page shows black
    driver.key(pressedKey(Key::Escape));
    EXPECT_EQ(driver.frame(), FrameResult::Shutdown);
    EXPECT_EQ(pictures.heldCount(), pictureCount);
    EXPECT_EQ(driver.shutDownNow(), 0);
    EXPECT_EQ(pictures.heldCount(), 0);
}

TEST(Spine, PicturesHaveTheirTableSizes) {
    FrameDriver driver;
    driver.start();
    const Pictures& p = driver.game().session.resources.pictures;
    const std::pair<const Image*, std::pair<int, int>> sizes[] = {
        {&p.background, {640, 480}},       {&p.title, {215, 43}},           {&p.button, {28, 29}},
        {&p.buttonInactive, {28, 29}},     {&p.menuButton, {150, 28}},      {&p.menuButtonInactive, {150, 28}},
        {&p.display, {580, 50}},           {&p.gallowsAt(1), {220, 220}},   {&p.gallowsAt(11), {220, 220}}};
    for (const auto& [image, size] : sizes) {
        EXPECT_EQ(image->width, size.first);
        EXPECT_EQ(image->height, size.second);
    }
}

TEST(Spine, EachFrameWaitsTheSpeedSetting) {
    FrameDriver driver;
    driver.start();
    // Only the difference counts, so any sleep during the start does not matter.
    const int before = driver.backend().totalSleptMs;
    driver.frames(4);
    EXPECT_EQ(driver.backend().totalSleptMs - before, 4 * driver.files().settings.speed);
    // With a speed of 0 the sum above would hold as 0 == 0 even if no frame waited.
    EXPECT_GE(driver.files().settings.speed, 1);
    EXPECT_EQ(driver.backend().framesPresented, 4);
}

class PollMouseTest : public ::testing::Test {
protected:
    FrameDriver driver;
    const PointerState& pointer() { return driver.game().session.input.pointer(); }
    void SetUp() override {
        driver.start();
        driver.screen().id = ScreenId::None;  // an empty screen: only the loop's own steps run
    }
};

// buttons is the state now, while click marks only the frame in which the press arrives.
TEST_F(PollMouseTest, HoldingGivesOneClickAndReleasingNone) {
    driver.pointAt(100, 100);
    driver.frame();
    EXPECT_EQ(pointer().click, 0);
    driver.press();
    driver.frame();
    EXPECT_EQ(pointer().click, 1);
    EXPECT_EQ(pointer().buttons, 1);
    driver.frame();
    EXPECT_EQ(pointer().click, 0);  // held: the press counts once
    EXPECT_EQ(pointer().buttons, 1);
    driver.release();
    driver.frame();
    EXPECT_EQ(pointer().click, 0);
    EXPECT_EQ(pointer().buttons, 0);
}

TEST_F(PollMouseTest, LeavingTheWindowReadsMinusOneAndComingBackIsQuiet) {
    driver.pointAt(100, 100);
    driver.frame();
    driver.pointOutside();
    driver.frame();
    EXPECT_EQ(pointer().x, -1);
    EXPECT_EQ(pointer().y, -1);
    EXPECT_EQ(pointer().buttons, -1);
    // Leaving reads as one click at (-1, -1), gone a frame later; the way back from buttons -1
    // must not give another.
    EXPECT_EQ(pointer().click, 1);
    driver.frame();
    EXPECT_EQ(pointer().click, 0);
    driver.pointAt(50, 60);
    driver.frame();
    EXPECT_EQ(pointer().click, 0);
    EXPECT_EQ(pointer().x, 50);
}

TEST_F(PollMouseTest, RightButtonKeepsItsState) {
    driver.pointAt(10, 10);
    driver.backend().setMouse(10, 10, 2);
    driver.frame();
    EXPECT_EQ(pointer().click, 2);  // not a left press: no widget takes it
    EXPECT_EQ(pointer().click & 1, 0);
}

// The frame fades in while a screen enters and out while it leaves; the started game's texts begin at 128.
TEST_F(PollMouseTest, FadeTrailsTheLevelByOneFrame) {
    // Each frame takes the colour from the level first and then moves the level by 5: 128 gives
    // 0x80 and leaves 133, 133 gives 0x85 and leaves 138. The leaving frame still shows 138 as
    // 0x8A and drops the level back to 133.
    const Looks& looks = driver.game().session.looks;
    startEntering(driver.screen());
    endFlyOut(driver.screen());
    driver.frame();
    EXPECT_EQ(looks.textColour(), 0x808080u);
    EXPECT_EQ(looks.textLevel(), 133);
    EXPECT_EQ(looks.pictureLevel(), 5);
    driver.frame();
    EXPECT_EQ(looks.textColour(), 0x858585u);
    EXPECT_EQ(looks.pictureLevel(), 10);
    Widget flying;
    flying.startX = 1000;  // far from its start: the fly-out keeps going
    driver.screen().menuWidgets = {flying};
    finishEntering(driver.screen());
    startFlyOut(driver.screen());
    driver.frame();
    EXPECT_EQ(looks.textColour(), 0x8A8A8Au);
    EXPECT_EQ(looks.textLevel(), 133);
    EXPECT_EQ(looks.pictureLevel(), 10);  // the pictures' floor
}

TEST_F(PollMouseTest, FlyOutBringsWidgetsBackAndEndsTheLeaving) {
    Widget w;
    w.stepX = 15;
    w.stepY = -15;
    w.startX = 300;
    w.startY = -100;
    // Two steps short of the start, at (270, -70): the first frame moves it to (285, -85) and
    // takes 15 off alpha, the second reaches (300, -100) and so ends the leaving.
    w.x = w.startX - 2 * w.stepX;
    w.y = w.startY - 2 * w.stepY;
    w.alpha = 255;
    driver.screen().menuWidgets = {w};
    startFlyOut(driver.screen());
    driver.frame();
    EXPECT_TRUE(driver.screen().leaving);
    EXPECT_EQ(driver.screen().menuWidgets[0].x, 285);
    EXPECT_EQ(driver.screen().menuWidgets[0].alpha, 240);
    driver.frame();
    EXPECT_EQ(driver.screen().menuWidgets[0].x, 300);
    EXPECT_EQ(driver.screen().menuWidgets[0].y, -100);
    EXPECT_FALSE(driver.screen().leaving);
}

TEST_F(PollMouseTest, TitleLiftsOnThePlayScreenOnly) {
    driver.screen().id = ScreenId::Play;
    endFlyOut(driver.screen());
    driver.frames(12);
    EXPECT_EQ(driver.game().session.looks.titleY(), 30);
    driver.screen().id = ScreenId::None;
    // One frame off the play screen is enough to bring the title back to 40.
    driver.frame();
    EXPECT_EQ(driver.game().session.looks.titleY(), 40);
}

}  // namespace
}  // namespace noosle
