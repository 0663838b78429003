/*
 * Checks what building a screen leaves behind: title, widget captions, flight paths and panels.
 * Some tests enter a screen through a whole session, as the game does, while others build straight
 * into the fixture's screen state and then read or fly its widgets. Building several screens one
 * after the other into the same state is deliberate, since it shows what a build replaces and what
 * it leaves alone.
 */
#include "widgets/screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "platform/platform_reset.h"
#include "screens/session.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/panel.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

class ScreenLayoutTest : public ::testing::Test {
protected:
    // The platform state is reset on both sides of a test, so nothing is taken over from an
    // earlier test and nothing is left for a later one.
    void SetUp() override { resetPlatformFloor(); }
    void TearDown() override { resetPlatformFloor(); }

    // GoogleTest makes a new fixture object for each test, so this starts fresh every time but is
    // carried from build to build within one test.
    ScreenState screen;
};

// Captions in widget order, blank ones included, so comparing the list also checks the number of
// widgets and their places.
std::vector<std::string> captions(const ScreenState& screen) {
    std::vector<std::string> list;
    for (int i = 0; i < widgetCount(screen.menuWidgets); ++i) {
        list.push_back(screen.menuWidgets[i].caption);
    }
    return list;
}

// Makes a string of its own from the shown text, so expected titles and captions compare by
// content in whatever language the texts stand.
std::string shown(Text key) { return std::string(shownText(key)); }

// A new session for each case keeps one screen from hiding what another failed to set. Play lists
// four captions and no clock, because a fresh session is not in a timed mode.
TEST_F(ScreenLayoutTest, EveryScreenHasItsTitleAndCaptions) {
    struct Case {
        ScreenId screen;
        std::string title;
        std::vector<std::string> captions;
    } cases[] = {
        {ScreenId::MainMenu, shown(Text::titleMainMenu),
         {shown(Text::buttonStartGame), shown(Text::buttonOptions), shown(Text::buttonCredits),
          shown(Text::buttonHighscore), shown(Text::buttonQuit)}},
        {ScreenId::OptionsMenu, shown(Text::titleOptions),
         {shown(Text::buttonSound), shown(Text::buttonGraphics), shown(Text::buttonWordFile),
          shown(Text::buttonGameMode), shown(Text::buttonSave), shown(Text::buttonBack)}},
        {ScreenId::Credits, shown(Text::titleCredits), {shown(Text::buttonOk)}},
        {ScreenId::Quit, shown(Text::titleQuit), {shown(Text::buttonYes), shown(Text::buttonNo)}},
        {ScreenId::Play, shown(Text::titlePlay),
         {shown(Text::buttonBack), shown(Text::buttonLetterJoker), shown(Text::buttonExclusionJoker),
          shown(Text::labelScore)}},
        {ScreenId::Sound, shown(Text::titleSound), {"", "", shown(Text::buttonChooseMusic), shown(Text::buttonOk)}},
        {ScreenId::WordFile, shown(Text::titleWordFile),
         {shown(Text::buttonChooseWordFile), "", shown(Text::buttonOk)}},
        {ScreenId::GameMode, shown(Text::titleGameMode), {"", shown(Text::buttonOk)}},
        {ScreenId::Highscore, shown(Text::titleHighscore), {shown(Text::buttonBack)}},
        {ScreenId::Graphics, shown(Text::titleGraphics),
         {shown(Text::buttonScreenMode), shown(Text::buttonSpeed), shown(Text::buttonOk)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Session session;
        enterScreen(session, c.screen);
        EXPECT_EQ(session.screen.id, c.screen);
        EXPECT_EQ(session.screen.title, c.title);
        EXPECT_EQ(captions(session.screen), c.captions);
        EXPECT_TRUE(session.screen.entering);
        EXPECT_EQ(session.looks.textLevel(), 128);  // its texts fade in from the floor
    }
}

// Every widget of every screen, built as the game builds it, flies in and lands exactly at home, fully shown,
// then flies out and lands exactly at its start, faded out: a flight that overshot or stopped short would
// never report its end, and the screen would never stand or never leave.
TEST_F(ScreenLayoutTest, EveryWidgetLandsExactlyAtHomeAndBackAtItsStart) {
    constexpr int longestFlight = 100;  // frames; the longest flight of the screens is far shorter
    const ScreenId all[] = {ScreenId::MainMenu, ScreenId::OptionsMenu, ScreenId::Credits,   ScreenId::Quit,
                            ScreenId::Play,     ScreenId::Sound,       ScreenId::WordFile,  ScreenId::GameMode,
                            ScreenId::Highscore, ScreenId::Graphics};
    for (const ScreenId id : all) {
        buildScreen(screen, id, true);  // with the timed game's clock
        // The flights run on copies, so the built screen keeps its widgets as they were.
        std::vector<Widget> widgets(screen.menuWidgets.begin(), screen.menuWidgets.end());
        // The Play screen keeps one more flying widget in its dialog list, which the menu list
        // would miss.
        if (id == ScreenId::Play) {
            widgets.push_back(screen.dialogWidgets.at(0));
        }
        ASSERT_FALSE(widgets.empty());
        for (Widget w : widgets) {
            SCOPED_TRACE(::testing::Message() << screen.title << " " << w.caption);
            // Taken from where the widget stands right after the build, not from its startX and
            // startY, so the way back is held to the real starting point.
            const int startX = w.x;
            const int startY = w.y;
            EXPECT_EQ(w.alpha, 0);
            EXPECT_EQ(w.pressed, 0);
            int frames = 0;
            // Counts only the calls that report the widget still flying. One that never lands
            // leaves the loop at 100 frames and fails the check below; one already at home would
            // leave it at 0 and fail the check after that.
            while (!flyWidgetIn(w) && frames < longestFlight) {
                ++frames;
            }
            ASSERT_LT(frames, longestFlight) << "never landed at home";
            EXPECT_GT(frames, 0);
            EXPECT_EQ(w.x, w.homeX);
            EXPECT_EQ(w.y, w.homeY);
            EXPECT_EQ(w.alpha, 255);
            EXPECT_TRUE(flyWidgetIn(w));  // at home it stays there
            EXPECT_EQ(w.x, w.homeX);
            frames = 0;
            // Starts from the landed widget, so the way out is flown from home at full alpha.
            while (!flyWidgetOut(w) && frames < longestFlight) {
                ++frames;
            }
            ASSERT_LT(frames, longestFlight) << "never got back to its start";
            EXPECT_EQ(w.x, startX);
            EXPECT_EQ(w.y, startY);
            EXPECT_EQ(w.alpha, 0);
        }
    }
}

// A start lies the product of step and flight away from home. For the last main menu button that
// is 240 - 40 * 15 = -360, far left of the page; the clock's 1350 lies beyond the right edge
// instead.
TEST_F(ScreenLayoutTest, StartPositionsFollowFromHomeStepAndFlight) {
    buildScreen(screen, ScreenId::MainMenu, false);
    EXPECT_EQ(screen.menuWidgets[0].startX, -60);
    EXPECT_EQ(screen.menuWidgets[0].startY, -100);
    EXPECT_EQ(screen.menuWidgets[4].startX, 240 - 40 * 15);
    buildScreen(screen, ScreenId::OptionsMenu, false);
    EXPECT_EQ(screen.menuWidgets[1].startX, 240 - 25 * 5);
    EXPECT_EQ(screen.menuWidgets[1].startY, 250 - 25 * 15);
    // The clock is the fifth widget and is there only because the last argument asks for it.
    buildScreen(screen, ScreenId::Play, true);
    ASSERT_EQ(widgetCount(screen.menuWidgets), 5);
    EXPECT_EQ(screen.menuWidgets[4].caption, shownText(Text::labelTime));
    EXPECT_EQ(screen.menuWidgets[4].startX, 1350);
    EXPECT_EQ(screen.menuWidgets[4].startY, -858);
}

// Modes 1 and 2 have four widgets, modes 3 to 5 have the clock as a fifth.
TEST_F(ScreenLayoutTest, PlayScreenHasTheClockOnlyInTimedModes) {
    for (int mode = 1; mode <= 5; ++mode) {
        Session session;
        // The mode has to be set before the screen is entered, because the widgets are chosen
        // while it is built.
        session.files.settings.gameMode = mode;
        enterScreen(session, ScreenId::Play);
        const ScreenState& built = session.screen;
        EXPECT_EQ(widgetCount(built.menuWidgets), mode > 2 ? 5 : 4) << "mode " << mode;
        // The score label is only shown, so it is inactive like the clock, while the back button
        // at index 0 can be pressed.
        EXPECT_EQ(built.menuWidgets[3].inactive, 1);
        EXPECT_EQ(built.menuWidgets[0].inactive, 0);
        ASSERT_EQ(widgetCount(built.dialogWidgets), 1);
        EXPECT_EQ(built.dialogWidgets[0].caption, "");
        EXPECT_EQ(built.dialogWidgets[0].homeX, 240);
        EXPECT_EQ(built.dialogWidgets[0].startY, 290 - 25 * 15);
        if (mode > 2) {
            EXPECT_EQ(built.menuWidgets[4].inactive, 1) << "mode " << mode;  // the clock is no button
        }
    }
}

TEST_F(ScreenLayoutTest, MenuScreensSetTheTargetPanel) {
    buildScreen(screen, ScreenId::Highscore, false);
    const Panel& p = screen.panels.target;
    EXPECT_EQ(p.x1, 40);
    EXPECT_EQ(p.x2, 600);
    EXPECT_EQ(p.y1, 70);
    EXPECT_EQ(p.y2, 420);
    EXPECT_EQ(p.titleY, 110);
    EXPECT_EQ(p.swingX, 4);
    EXPECT_EQ(p.swingY, 4);
    // The swing of 4 bounds the edges: x1 may go from 40 up to 44, and y2 from 420 down to 416.
    EXPECT_EQ(p.x1Max, 44);
    EXPECT_EQ(p.y2Min, 416);
    // The 32.5 is the middle between the smallest radius 15 and the largest 50.
    EXPECT_EQ(p.radius, 32);  // 32.5 rounds to the even neighbour
    EXPECT_EQ(p.radiusMin, 15);
    EXPECT_EQ(p.radiusMax, 50);
    EXPECT_EQ(p.radiusStep, 5);
    // The edges of an axis step against each other, and the axes are opposed too: the width
    // shrinks while the height grows.
    EXPECT_EQ(p.stepX1, 1);
    EXPECT_EQ(p.stepX2, -1);
    EXPECT_EQ(p.stepY1, -1);
    EXPECT_EQ(p.stepY2, 1);
    EXPECT_EQ(screen.panels.settled, 0);
    buildScreen(screen, ScreenId::Quit, false);
    EXPECT_EQ(screen.panels.target.radius, 55);
    EXPECT_EQ(screen.panels.target.y2, 350);
    buildScreen(screen, ScreenId::MainMenu, false);
    EXPECT_EQ(screen.panels.settled, 1);
    EXPECT_EQ(screen.panels.target.titleY, 160);
}

TEST_F(ScreenLayoutTest, PlayScreenBuildsItsOwnPanelsAndLeavesTheMenuPanel) {
    buildScreen(screen, ScreenId::GameMode, false);
    // A marker that differs from the 0 and 1 the menu screens set, so a Play build that touched
    // the field would show.
    screen.panels.settled = 17;
    // A copy, since a reference would follow any change and the comparison below could never fail.
    const Panel before = screen.panels.target;
    buildScreen(screen, ScreenId::Play, true);
    EXPECT_EQ(screen.panels.target.x1, before.x1);
    EXPECT_EQ(screen.panels.target.radiusMax, before.radiusMax);
    EXPECT_EQ(screen.panels.settled, 17);
    EXPECT_EQ(screen.panels.letters.x2, 345);
    EXPECT_EQ(screen.panels.letters.radius, 38);  // 37.5 rounds to the even neighbour
    EXPECT_EQ(screen.panels.letters.fade, 0);
    EXPECT_EQ(screen.panels.gallows.x1, 370);
    EXPECT_EQ(screen.panels.gallows.swingX, 4);
    EXPECT_EQ(screen.dialog.panel.fade, 1);
    EXPECT_EQ(screen.dialog.panel.y2, 340);
    EXPECT_EQ(screen.dialog.panel.y2Max, 344);
}

TEST_F(ScreenLayoutTest, NoScreenBuildsAnEmptyScreen) {
    {
        // A finished screen with title and widgets comes first, so the empty build has something
        // to clear and has to set entering anew.
        buildScreen(screen, ScreenId::MainMenu, false);
        finishEntering(screen);
        buildScreen(screen, ScreenId::None, false);
        EXPECT_EQ(screen.id, ScreenId::None);
        EXPECT_EQ(screen.title, "");
        EXPECT_EQ(widgetCount(screen.menuWidgets), 0);
        EXPECT_TRUE(screen.entering);
    }
}

}  // namespace
}  // namespace noosle
