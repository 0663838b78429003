/*
 * Runs the menu frame by frame with a given pointer and button and checks flights, clicks, sounds
 * and the drawn captions. buildScreen starts the widgets on their way in, and they take no press
 * until screen.entering falls, so click tests first call settled. A click is then a frame with the
 * button down over a widget and a later one with it up there, which leaves the widget's index in
 * screen.menuChoice. The screen keeps the pressed flags and the choice between frames. Sounds are
 * read from a recorder that accepts the real files under the program directory.
 */
#include "widgets/menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/pictures.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/platform_reset.h"
#include "shell/main_loop.h"
#include "support/hover_edges.h"
#include "support/recording_media.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

using testing::RecordingMedia;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetPlatformFloor();
        resources.programDir = std::string(NOOSLE_SOURCE_DIR) + "/runtime";
        // Lets the recorder open files that exist on disk, so the paths the menu builds have to
        // match the sounds in the runtime folder.
        media.realFiles = true;
    }
    void TearDown() override { resetPlatformFloor(); }

    // One frame of the menu with the pointer at (x, y) and the left button as given.
    void frame(int x, int y, int buttons, MenuInput menuInput = MenuInput::Taken) {
        input.read(MouseReading{x, y, 0, buttons}, {});
        updateMenu(screen, ClickSounds{resources.programDir, effectsOn}, input, KeyboardFocus{}, menuInput);
        drawMenu(screen, screen.panels.painting, resources, textColour);
    }

    // Builds the screen and flies its widgets home.
    void settled(ScreenId id) {
        buildScreen(screen, id, false);
        // The cap keeps a flight that does not end from hanging the test; the main menu takes 40
        // frames.
        for (int i = 0; i < 100 && screen.entering; ++i) {
            frame(0, 0, 0);
        }
        // A fatal assertion leaves only this helper: the calling test would carry on with a screen
        // still in flight.
        ASSERT_FALSE(screen.entering);
        media.clear();
    }

    std::vector<std::string> plays() const { return media.played(); }

    RecordingMedia media;
    FrameInput input;
    Colour textColour = 0;
    Resources resources;
    ScreenState screen;
    int effectsOn = 1;  // the player's switch for the click effects
};

// The step is cut short at the target: from 5 toward 4 by 3 the value stops at 4. The result tells
// whether it now stands on the target, which also holds for one that was there already, even with
// a step of 0 (7 to 7).
TEST(StepToward, MovesUpToNAndReportsArrival) {
    struct Case {
        int value, target, n, after, arrived;
    } cases[] = {{10, 4, 3, 7, 0}, {5, 4, 3, 4, 1}, {4, 4, 3, 4, 1}, {-2, 1, 3, 1, 1},
                 {0, 10, 0, 0, 0}, {7, 7, 0, 7, 1}, {1, -1, 3, -1, 1}};
    for (const Case& c : cases) {
        int v = c.value;
        EXPECT_EQ(stepToward(v, c.target, c.n), c.arrived) << c.value << " -> " << c.target;
        EXPECT_EQ(v, c.after) << c.value << " -> " << c.target;
    }
}

TEST(PointerInside, BoundsAreInclusive) {
    const PointerState pointer{10, 20};
    EXPECT_TRUE(pointer.inside(10, 20, 10, 20));
    EXPECT_TRUE(pointer.inside(0, 0, 10, 20));
    // Each refused box misses the pointer by one pixel on one side: left at 11 against x 10, top
    // at 21 against y 20, right at 9, bottom at 19.
    EXPECT_FALSE(pointer.inside(11, 0, 30, 30));
    EXPECT_FALSE(pointer.inside(0, 21, 30, 30));
    EXPECT_FALSE(pointer.inside(0, 0, 9, 30));
    EXPECT_FALSE(pointer.inside(0, 0, 30, 19));
}

TEST_F(MenuTest, WidgetsFlyHomeInTheirFlightLength) {
    buildScreen(screen, ScreenId::MainMenu, false);
    int frames = 0;
    while (screen.entering && frames < 100) {
        frame(0, 0, 0);
        ++frames;
        // The first widget is at full alpha before it is home: 255 at frame 17, in place at frame
        // 20.
        if (frames == 17) {
            EXPECT_EQ(screen.menuWidgets[0].alpha, 255);
        }
        if (frames == 20) {
            EXPECT_EQ(screen.menuWidgets[0].x, 240);
            EXPECT_EQ(screen.menuWidgets[0].y, 200);
            EXPECT_EQ(screen.widgetsHome, 1);
        }
    }
    EXPECT_EQ(frames, 40);  // the last widget's flight
    EXPECT_EQ(screen.menuWidgets[4].y, 360);
    EXPECT_EQ(screen.menuWidgets[4].alpha, 255);  // stops at full strength
}

TEST_F(MenuTest, AScreenWithoutWidgetsEndsItsEntryInTheFirstFrame) {
    buildScreen(screen, ScreenId::None, false);
    frame(0, 0, 0);
    EXPECT_FALSE(screen.entering);
}

TEST_F(MenuTest, PressAndReleaseOverAWidgetClicksIt) {
    settled(ScreenId::MainMenu);
    frame(300, 290, 1);  // the third widget, at (240, 280)
    EXPECT_EQ(screen.menuWidgets[2].pressed, 1);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
    EXPECT_EQ(plays(), std::vector<std::string>{"pressdown"});
    media.clear();
    frame(300, 290, 0);
    EXPECT_EQ(screen.menuChoice, 2);
    EXPECT_EQ(screen.menuWidgets[2].pressed, 0);
    EXPECT_EQ(plays(), (std::vector<std::string>{"active", "pressdown"}));
}

TEST_F(MenuTest, TheHoverAreaIsInsideThePicture) {
    // x + 5..x + 144 by y + 5..y + 24, bounds included.
    for (const testing::EdgePoint& p : testing::hoverEdges(5, 5, 144, 24)) {
        // Builds the screen anew for each point, and the choice is cleared below, so that no click
        // carries over to the next.
        settled(ScreenId::Quit);
        const Widget w = screen.menuWidgets[0];
        frame(w.x + p.dx, w.y + p.dy, 1);
        frame(w.x + p.dx, w.y + p.dy, 0);
        EXPECT_EQ(screen.menuChoice, p.inside ? std::optional<int>(0) : std::nullopt) << p.dx << "," << p.dy;
        clearMenuChoice(screen);
    }
}

TEST_F(MenuTest, MovingOffBeforeTheReleaseCancels) {
    settled(ScreenId::MainMenu);
    frame(300, 290, 1);
    frame(10, 10, 1);
    media.clear();
    // The release off the widget still sounds and drops the press, which is why coming back later
    // finds nothing to complete.
    frame(10, 10, 0);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
    EXPECT_EQ(screen.menuWidgets[2].pressed, 0);
    EXPECT_EQ(plays(), std::vector<std::string>{"pressdown"});
    // Coming back over the widget after the release does not click it either.
    frame(300, 290, 0);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
}

TEST_F(MenuTest, PressesDuringAFlightDoNothing) {
    buildScreen(screen, ScreenId::MainMenu, false);
    for (int i = 0; i < 39; ++i) {
        frame(0, 0, 0);
    }
    ASSERT_TRUE(screen.entering);  // the fifth widget is one frame short of home; the first sits at home
    media.clear();
    // (300, 210) lies inside the first widget, home at (240, 200) since frame 20; it is still
    // refused because the screen waits for its last widget.
    frame(300, 210, 1);
    EXPECT_EQ(screen.menuWidgets[0].pressed, 0);
    EXPECT_TRUE(plays().empty());
    frame(300, 210, 0);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
    // While leaving as well.
    settled(ScreenId::MainMenu);
    startFlyOut(screen);
    frame(300, 210, 1);
    frame(300, 210, 0);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
    EXPECT_TRUE(plays().empty());
}

TEST_F(MenuTest, InactiveWidgetsAndEndedRoundsRefuse) {
    settled(ScreenId::MainMenu);
    screen.menuWidgets[0].inactive = 1;
    frame(300, 210, 1);
    frame(300, 210, 0);
    EXPECT_EQ(screen.menuChoice, std::nullopt);
    EXPECT_EQ(plays(), std::vector<std::string>{"inactive"});
    // The play screen refuses its buttons while the word is over: a press then only sounds refused, and a
    // screen that takes its input again takes the click.
    for (const MenuInput given : {MenuInput::Refused, MenuInput::Taken}) {
        settled(ScreenId::Play);
        clearMenuChoice(screen);
        const Widget& w = screen.menuWidgets[0];
        frame(w.x + 75, w.y + 14, 1, given);
        frame(w.x + 75, w.y + 14, 0, given);
        const bool refused = given == MenuInput::Refused;
        EXPECT_EQ(screen.menuChoice, refused ? std::nullopt : std::optional<int>(0));
        EXPECT_EQ(plays(), refused ? std::vector<std::string>{"inactive"}
                                   : (std::vector<std::string>{"pressdown", "active", "pressdown"}));
    }
}

TEST_F(MenuTest, WithEffectsOffClicksWorkSilently) {
    effectsOn = 0;
    settled(ScreenId::MainMenu);
    frame(300, 250, 1);
    frame(300, 250, 0);
    EXPECT_EQ(screen.menuChoice, 1);
    // Looks at the whole command list, not just the plays: with the switch off not even a stop or
    // close goes out.
    EXPECT_TRUE(media.commands.empty());
}

TEST_F(MenuTest, EffectsPlayTheirFilesUnderTheirNames) {
    settled(ScreenId::MainMenu);
    frame(300, 250, 1);
    const std::vector<std::string> opens = media.startingWith("open ");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0], "open pressdown " + resources.programDir + "/data/snd/pressdown.wav");
}

TEST_F(MenuTest, ACaptionLightsUpUnderThePointerAndShiftsWhilePressed) {
    loadPictures(resources.pictures, resources.programDir);
    resources.fonts.regular = loadFont(resources.programDir + "/data/font", "Comic");
    settled(ScreenId::Quit);
    // A copy, good for the resting place only; pressed and inactive change in
    // screen.menuWidgets[1] and have to be read and set there.
    const Widget w = screen.menuWidgets[1];
    auto countOf = [&](Colour colour) {
        int n = 0;
        for (int y = w.y; y < w.y + 28; ++y) {
            for (int x = w.x; x < w.x + 150; ++x) {
                // The mask drops the top byte, and only exact matches count, so pixels of a mixed
                // colour are left out.
                n += (workPage().at(x, y) & rgbMask) == colour ? 1 : 0;
            }
        }
        return n;
    };
    constexpr Colour text = 0x010203;
    constexpr Colour lightGrey = 0xC8C8C8;  // the caption under the pointer
    textColour = text;
    clearScreen();
    frame(0, 0, 0);
    const int captionPixels = countOf(text);
    EXPECT_GT(captionPixels, 10);
    EXPECT_EQ(countOf(lightGrey), 0);
    clearScreen();
    frame(w.x + 20, w.y + 10, 0);
    EXPECT_EQ(countOf(text), 0);
    EXPECT_EQ(countOf(lightGrey), captionPixels);
    // Held down, the caption moves by up to a pixel right and down.
    auto leftmostInk = [&](Colour colour) {
        // Columns go outermost, so the first hit is the leftmost one; -1 means the colour is
        // absent, which would fail the lower bound below.
        for (int x = w.x; x < w.x + 150; ++x) {
            for (int y = w.y; y < w.y + 28; ++y) {
                if ((workPage().at(x, y) & rgbMask) == colour) {
                    return x;
                }
            }
        }
        return -1;
    };
    // Measured on the page as the last frame left it, so it has to come before the clear.
    const int restingLeft = leftmostInk(lightGrey);
    clearScreen();
    frame(w.x + 20, w.y + 10, 1);
    ASSERT_EQ(screen.menuWidgets[1].pressed, 1);
    EXPECT_GE(leftmostInk(lightGrey), restingLeft);
    EXPECT_LE(leftmostInk(lightGrey), restingLeft + 1);
    // Lets the button go off the widget, so the press ends without a click before the next check.
    frame(0, 0, 0);
    // An inactive widget never lights up.
    screen.menuWidgets[1].inactive = 1;
    clearScreen();
    frame(w.x + 20, w.y + 10, 0);
    EXPECT_EQ(countOf(lightGrey), 0);
    EXPECT_EQ(countOf(text), captionPixels);
}

}  // namespace
}  // namespace noosle
