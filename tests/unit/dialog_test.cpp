/*
 * Tests the dialog's text field, its flying buttons and its blinking cursor without a real screen
 * or sound device. The text tests pass one key at a time to editText and compare the resulting
 * text and the sounds noted by RecordingMedia. The button tests feed mouse readings through
 * FrameInput, run update and draw as one frame, and look at the choice and the widget afterwards.
 * A click takes two frames, one with the button down and one with it up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/pictures.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/platform_reset.h"
#include "screens/round_end_dialog.h"
#include "shell/main_loop.h"
#include "support/hover_edges.h"
#include "support/recording_media.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {
namespace {

class DialogTest : public ::testing::Test {
protected:
    // The three click sounds are registered under the same program folder that clicks() passes on,
    // so that played() can report them by name.
    void SetUp() override {
        resetPlatformFloor();
        resources.programDir = NOOSLE_BINARY_DIR;
        loadFonts(resources.fonts, resources.programDir);
        for (const char* name : {"pressdown", "active", "inactive"}) {
            media.addFile(resources.programDir + "/data/snd/" + name + ".wav");
        }
        setPages(1, 0);
    }
    void TearDown() override { resetPlatformFloor(); }

    ScreenState screen;
    std::vector<std::string> sounds() const { return media.played(); }
    // The text is a copy that editText changes in place. The check inside makes sure that the
    // returned string and the changed argument agree in every case.
    std::string edit(std::string text, const KeyPress& key, int limit = 190) {
        const std::string result = editText(text, key, limit, resources.fonts.bold, clicks());
        EXPECT_EQ(result, text);
        return text;
    }
    // The click effects switched on.
    ClickSounds clicks() const { return {resources.programDir, 1}; }
    testing::RecordingMedia media;
    Resources resources;
};

TEST_F(DialogTest, TextFieldKeys) {
    struct Case {
        const char* before;
        KeyPress key;
        const char* after;
        const char* sound;  // empty: none
    };
    const Case cases[] = {
        {"Ada", pressedKey(Key::Backspace), "Ad", "pressdown"},
        {"", pressedKey(Key::Backspace), "", "inactive"},
        {"Ada", pressedKey(Key::Escape), "", "pressdown"},
        {"Ad", typedKey('a'), "Ada", "pressdown"},
        {"Ad", typedKey(' '), "Ad ", "pressdown"},
        {"Ad", typedKey('"'), "Ad\"", "pressdown"},
        {"Ad", typedKey('\x1F'), "Ad\x1F", "pressdown"},  // code 31 is taken, though it has no glyph
        {"Ad", typedKey('\x7F'), "Ad\x7F", "pressdown"},
        {"J", typedKey('\xF6'), "J\xF6", "pressdown"},  // umlauts, ß, é, € and the like are the code page's own
        {"Gro", typedKey('\xDF'), "Gro\xDF", "pressdown"},
        {"Ren", typedKey('\xE9'), "Ren\xE9", "pressdown"},
        {"Ad", typedKey('\x80'), "Ad\x80", "pressdown"},
        {"Ad", typedKey('\xFF'), "Ad\xFF", "pressdown"},
        {"Ad", typedKey('\x81'), "Ad", ""},          // a gap of the code page is refused silently
        {"Ad", typedKey('\x9D'), "Ad", ""},
        {"Ad", typedKey('\r'), "Ad", ""},            // a control character is no text
        {"Ad", pressedKey(Key::Enter), "Ad", ""},     // Enter is the caller's
        {"Ad", pressedKey(Key::Up), "Ad", ""},        // keys that type nothing
        {"Ad", pressedKey(Key::Tab), "Ad", ""},
        {"Ad", pressedKey(Key::Close), "Ad", ""},
        {"Ad", KeyPress{}, "Ad", ""},
    };
    for (const Case& c : cases) {
        media.clear();
        // Failure messages name the key and the typed byte in one number. The cast to unsigned
        // char keeps bytes above 0x7F positive, so 0xF6 adds 246.
        const int shown = static_cast<int>(c.key.key) * 1000 + static_cast<unsigned char>(c.key.typed);
        EXPECT_EQ(edit(c.before, c.key), c.after) << shown;
        const std::vector<std::string> expected =
            std::string(c.sound).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sound};
        EXPECT_EQ(sounds(), expected) << c.before << " + " << shown;
    }
}

TEST_F(DialogTest, ACharacterTheFieldsFontLacksIsRefusedSilently) {
    // A width of 0 marks a character the font has no glyph for. The table starts at
    // firstGlyphCode, hence the subtraction.
    resources.fonts.bold.widths[0xE9 - firstGlyphCode] = 0;
    media.clear();
    EXPECT_EQ(edit("Ren", typedKey('\xE9')), "Ren");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(edit("Ren", typedKey('\xE8')), "Ren\xE8");  // its neighbour is still there
}

TEST_F(DialogTest, WidthTestIsStrictAndMeasuresInTheGivenFont) {
    const int exact = textWidth(resources.fonts.bold, "WWWW");
    ASSERT_GT(exact, 0);
    EXPECT_NE(textWidth(resources.fonts.regular, "WWWW"), exact);  // the regular font measures differently
    media.clear();
    // The new text would be exactly as wide as the limit and is refused; with one pixel more,
    // below, it is accepted.
    EXPECT_EQ(edit("WWW", typedKey('W'), exact), "WWW");
    EXPECT_EQ(sounds(), std::vector<std::string>{"inactive"});
    EXPECT_EQ(edit("WWW", typedKey('W'), exact + 1), "WWWW");
}

class DialogButtonTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Widget w;
        w.homeX = 240;
        w.homeY = 290;
        w.stepX = 15;
        w.stepY = -15;
        // The button starts 25 steps from home at (615, -85). Each frame takes one step off, 15
        // from x and -15 from y, so 25 frames end at (240, 290).
        w.startX = w.x = 240 + 25 * 15;
        w.startY = w.y = 290 - 25 * 15;
        w.caption = "OK";
        screen.dialogWidgets = {w};
        openDialog(screen.dialog);
        // The screen's own entering and fly-out must both be over, since either one blocks clicks
        // on the dialog's buttons.
        finishEntering(screen);
        endFlyOut(screen);
    }
    void frame(int buttons) {
        // Aim where the button will stand after this frame's flight step.
        const Widget& w = screen.dialogWidgets[0];
        const int flight = screen.dialog.opening == 1 ? 1 : 0;
        // The update moves the button before it tests the mouse, so the pointer is aimed one step
        // ahead while the dialog opens. In the first frame that is (615 - 15 + 75, -85 + 15 + 14),
        // or (675, -56).
        input.read(MouseReading{w.x - flight * w.stepX + 75, w.y - flight * w.stepY + 14, 0, buttons}, {});
        buttonsFrame();
    }
    // One frame of the buttons: their update, then their draw.
    void buttonsFrame() {
        updateDialogButtons(screen, clicks(), input, KeyboardFocus{}, choice);
        drawDialogButtons(screen, screen.panels.painting, resources, 0);
    }
    std::optional<int> choice;
    // Shared by the frames of a test, so that a reading with the button up follows the one with it
    // down and completes a click.
    FrameInput input;
};

TEST_F(DialogButtonTest, FliesHomeInTwentyFiveFrames) {
    // After 24 steps the button is still one step short, so the dialog must count as opening until
    // the 25th.
    for (int i = 0; i < 24; ++i) {
        buttonsFrame();
    }
    EXPECT_EQ(screen.dialog.opening, 1);
    buttonsFrame();
    EXPECT_EQ(screen.dialog.opening, 0);
    EXPECT_EQ(screen.dialogWidgets[0].x, 240);
    EXPECT_EQ(screen.dialogWidgets[0].y, 290);
    EXPECT_EQ(screen.dialogWidgets[0].alpha, 255);
    EXPECT_EQ(screen.dialog.home, 1);
}

TEST_F(DialogButtonTest, AClickDuringTheFlyInCounts) {
    frame(1);
    frame(0);
    EXPECT_EQ(choice, boxButton);
    // Two of the 25 frames have passed, so the choice was made while the button was still flying.
    EXPECT_EQ(screen.dialog.opening, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"pressdown", "active", "pressdown"}));
}

TEST_F(DialogButtonTest, TheScreensFlightsBlockClicks) {
    startEntering(screen);
    frame(1);
    frame(0);
    startFlyOut(screen);
    // Entering is ended here so that the fly-out alone has to block the second click.
    finishEntering(screen);
    frame(1);
    frame(0);
    EXPECT_EQ(choice, std::nullopt);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(DialogButtonTest, AnInactiveButtonAnswersWithTheInactiveSoundOnly) {
    screen.dialogWidgets[0].inactive = 1;
    frame(1);
    frame(0);
    EXPECT_EQ(choice, std::nullopt);
    EXPECT_EQ(screen.dialogWidgets[0].pressed, 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"inactive"});
}

TEST_F(DialogButtonTest, TheHoverAreaHasTheMenuButtonsEdges) {
    // x + 5..x + 144 by y + 5..y + 24 of the button at home, bounds included.
    for (const testing::EdgePoint& p : testing::hoverEdges(5, 5, 144, 24)) {
        // Each point gets a fresh dialog. SetUp leaves choice alone, which is why the loop resets
        // it at its end.
        SetUp();
        // With the opening flight over, the update no longer moves the button away from the home
        // position set below.
        finishOpeningDialog(screen.dialog);
        Widget& w = screen.dialogWidgets[0];
        w.x = w.homeX;
        w.y = w.homeY;
        for (const int buttons : {1, 0}) {
            input.read(MouseReading{240 + p.dx, 290 + p.dy, 0, buttons}, {});
            buttonsFrame();
        }
        EXPECT_EQ(choice, p.inside ? std::optional<int>(boxButton) : std::nullopt) << p.dx << "," << p.dy;
        choice.reset();
    }
}

TEST(CursorBlink, ShowsTheBarForElevenFramesOfTwentyOne) {
    DialogState dialog;
    std::string pattern;
    for (int i = 0; i < 42; ++i) {
        blinkCursor(dialog);
        pattern += dialog.cursorText.empty() ? '.' : '|';
    }
    // The first run has 10 bars because the count starts from a fresh state. After that the bar
    // returns at frames 21 and 42, with 11 frames shown and 10 hidden in between.
    EXPECT_EQ(pattern, "||||||||||..........|||||||||||..........|");
    // This test has no fixture, so it does the reset that TearDown does for the others.
    resetPlatformFloor();
}

}  // namespace
}  // namespace noosle
