/*
 * Moves and draws the menu buttons and turns presses into a choice. updateMenu flies the buttons
 * in, takes their input, writes a completed click into menuChoice and records each button's look;
 * drawMenu then paints from that look and the current positions without changing the screen.
 * leaveChosen and actChosen compare menuChoice with previousChoice to recognise a new click, so
 * rememberMenuChoice has to run once a frame before updateMenu. The message box shares the
 * drawing, the recorded look and the click sounds.
 */
#include "widgets/menu.h"

#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "sound/media.h"
#include "widgets/focus.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

// The hover area and the shadow, relative to the button picture's top-left corner.
constexpr int hoverLeft = 5;
constexpr int hoverTop = 5;
constexpr int hoverRight = 144;
constexpr int hoverBottom = 24;
constexpr int shadowLeft = 5;
constexpr int shadowTop = 5;
constexpr int shadowRight = 155;
constexpr int shadowBottom = 33;
constexpr int shadowRadius = 11;
constexpr int shadowAlpha = 30;
constexpr int captionRight = 149;
// The button picture, a pill, for the focus frame around it.
constexpr int pictureWidth = 150;
constexpr int pictureHeight = 28;
constexpr int pictureRadius = 16;
constexpr int captionBottom = 25;

// The name serves as both file and alias: "pressdown" plays /data/snd/pressdown.wav under
// programDir. Repeating an effect therefore restarts it, while a different effect does not stop
// it.
void playEffect(ClickSounds clicks, const std::string& name) {
    playMedia(std::string(clicks.programDir) + "/data/snd/" + name + ".wav", name, clicks.enabled, Playback::Once);
}

void flyIn(ScreenState& screen, Widget& w) {
    if (flyWidgetIn(w)) {
        ++screen.widgetsHome;
    }
}

// Expects the input to be over the widget and the screen to be neither entering nor leaving;
// updateMenu checks both.
void pressOrRelease(ScreenState& screen, ClickSounds clicks, Widget& w, int index, const WidgetInput& in, bool refused) {
    if (in.down) {
        if (refused) {
            playInactiveSound(clicks);
        } else {
            w.pressed = 1;
            playPressSound(clicks);
        }
    }
    // pressed stays 1 here; updateMenu sets it back for every release, on the button or off it.
    if (w.pressed == 1 && in.up) {
        playActiveSound(clicks);
        screen.menuChoice = index;
    }
}


// The input over a widget, by the geometry it is drawn with; none while the menu takes no input.
WidgetInput menuWidgetInput(const FrameInput& frame, const KeyboardFocus& focus, MenuInput input, const Widget& w,
                            int i) {
    return input != MenuInput::Ignored ? widgetInput(frame, focus, FocusGroup::Menu, i, widgetHovered(frame.pointer(), w))
                                       : WidgetInput{};
}

// Any one of the three reasons stops the button, but only unable also gives it the inactive cover
// in updateMenu.
bool canAct(const Widget& w, int i, WidgetSet unable, WidgetSet spent) {
    return w.inactive == 0 && !unable.has(i) && !spent.has(i);
}

}  // namespace

void playPressSound(ClickSounds clicks) { playEffect(clicks, "pressdown"); }
void playActiveSound(ClickSounds clicks) { playEffect(clicks, "active"); }
void playInactiveSound(ClickSounds clicks) { playEffect(clicks, "inactive"); }

// The area moves with the widget: at (100, 50) it runs from (105, 55) to (244, 74).
bool widgetHovered(const PointerState& pointer, const Widget& w) {
    return pointer.inside(w.x + hoverLeft, w.y + hoverTop, w.x + hoverRight, w.y + hoverBottom);
}

// Only the hover area has to be on the page, so a widget at x = -5 still counts as reachable.
bool widgetReachable(const Widget& w) {
    return w.x + hoverLeft >= 0 && w.y + hoverTop >= 0 && w.x + hoverRight < pageWidth &&
           w.y + hoverBottom < pageHeight;
}

// Takes caption, press and lighting from the recorded look, but position and alpha from the widget
// as it now stands.
void drawWidget(PanelShapes& shapes, const Resources& resources, const Widget& w, Colour shadowBorder,
                Colour shadowFill, Colour textColour) {
    const WidgetLook& look = w.shown;
    // Each part is painted over the one before: shadow, picture, caption, focus frame, cover.
    drawPanel(shapes, w.x + shadowLeft, w.y + shadowTop, w.x + shadowRight, w.y + shadowBottom, shadowRadius, shadowBorder,
              shadowFill, shadowAlpha);
    drawPicture(w.x, w.y, resources.pictures.menuButton, BlitMode::AlphaBlend, w.alpha);
    const Colour colour = (look.canAct && look.lit) ? hoverColour : textColour;
    // A held button's caption moves a pixel right and down, whatever its width: the whole box moves, where
    // moving one edge alone would move the centre by half a pixel, which rounding often took back.
    const int p = look.pressed;
    drawTextCentered(resources.fonts.regular, w.x + p, w.x + p + captionRight, w.y + p, w.y + p + captionBottom,
                     look.caption, colour, keyColour);
    if (look.focused) {
        drawFocusFrame(w.x, w.y, pictureWidth, pictureHeight, pictureRadius);
    }
    if (look.covered) {
        // It comes and goes with the button's own picture.
        drawInactiveCover(resources, w, w.alpha);
    }
}

// Call it after the frame's input is handled. The copy keeps later changes to caption or pressed
// out of the picture until the next update.
void recordLook(Widget& w, const WidgetInput& in, bool canAct, bool covered) {
    w.shown.caption = w.caption;
    w.shown.pressed = w.pressed;
    w.shown.lit = in.lit;
    w.shown.focused = in.focused;
    w.shown.canAct = canAct;
    w.shown.covered = covered;
}

void drawInactiveCover(const Resources& resources, const Widget& w, int alpha) {
    drawPicture(w.x, w.y, resources.pictures.menuButtonInactive, BlitMode::AlphaBlend, alpha);
}

// Moves by single units, so it cannot overshoot: from 3 towards 5, n = 4 stops at 5 and returns 1,
// while n = 1 gives 4 and returns 0.
int stepToward(int& value, int target, int n) {
    for (int i = 0; i < n; ++i) {
        if (value < target) {
            ++value;
        } else if (value > target) {
            --value;
        }
    }
    return value == target ? 1 : 0;
}

// An index outside the list is ignored, here and in setWidgetInactive.
void setWidgetCaption(ScreenState& screen, int widget, std::string_view caption) {
    if (widget >= 0 && widget < widgetCount(screen.menuWidgets)) {
        screen.menuWidgets[static_cast<std::size_t>(widget)].caption = std::string(caption);
    }
}

void setWidgetInactive(ScreenState& screen, int widget, bool inactive) {
    if (widget >= 0 && widget < widgetCount(screen.menuWidgets)) {
        screen.menuWidgets[static_cast<std::size_t>(widget)].inactive = inactive ? 1 : 0;
    }
}

void drawTextLines(const Font& font, std::span<const PlacedText> lines, Colour colour) {
    for (const PlacedText& line : lines) {
        drawText(font, line.x, line.y, shownText(line.text), colour, keyColour);
    }
}

// Spreads one choice over several frames. The frame of the click starts the fly-out and returns
// false; later calls return false while the screen is leaving; the first call after that drops the
// choice and returns true, once.
bool leaveChosen(ScreenState& screen, int widget) {
    if (screen.menuChoice != widget) {
        return false;
    }
    if (screen.previousChoice != screen.menuChoice) {
        startFlyOut(screen);
        return false;
    }
    if (!screen.leaving) {
        clearMenuChoice(screen);
        return true;
    }
    return false;
}

// A release after this finds pressed at 0, so without a new press it completes no click and plays
// no sound.
void dropWidgetPresses(ScreenState& screen) {
    for (std::vector<Widget>* list : {&screen.menuWidgets, &screen.dialogWidgets}) {
        for (Widget& w : *list) {
            w.pressed = 0;
        }
    }
}

// Acts in the very frame of the click, without a fly-out. The choice is cleared, so a second call
// in that frame returns false.
bool actChosen(ScreenState& screen, int widget) {
    if (screen.menuChoice == widget && screen.previousChoice != screen.menuChoice) {
        clearMenuChoice(screen);
        return true;
    }
    return false;
}

// Run after updateMenu but before the checks, it would make a new click look like an old one.
void rememberMenuChoice(ScreenState& screen) { screen.previousChoice = screen.menuChoice; }

// previousChoice keeps its value until the next rememberMenuChoice.
void clearMenuChoice(ScreenState& screen) { screen.menuChoice.reset(); }

void updateMenu(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus,
                MenuInput input, WidgetSet unable, WidgetSet spent) {
    // The play screen's menu panel is neither moved here nor drawn in drawMenu; the two tests must
    // agree.
    if (screen.id != ScreenId::Play) {
        animateMenuPanel(screen.panels);
    }
    // drawMenu reads this copy, so a title set after the update appears only with the next one.
    screen.shownTitle = screen.title;
    screen.widgetsHome = 0;
    for (int i = 0; i < widgetCount(screen.menuWidgets); ++i) {
        Widget& w = screen.menuWidgets[static_cast<std::size_t>(i)];
        // The flight step precedes the input, so hovering is judged at the position reached in
        // this frame.
        if (screen.entering) {
            flyIn(screen, w);
        }
        const WidgetInput in = menuWidgetInput(frame, focus, input, w, i);
        if (in.over && !screen.leaving && !screen.entering) {
            // MenuInput::Refused turns a press into the refusal sound, but the look recorded below
            // still shows the button as able to act.
            pressOrRelease(screen, clicks, w, i, in, !canAct(w, i, unable, spent) || input == MenuInput::Refused);
        }
        // Outside the hover test, so a press let go off the button or during a flight ends without
        // a choice.
        if (in.up && w.pressed == 1) {
            w.pressed = 0;
            playPressSound(clicks);
        }
        recordLook(w, in, canAct(w, i, unable, spent), unable.has(i));
    }
    // The count stays 0 unless the screen is entering, so with buttons present this holds only
    // when all are home. An empty list matches in every update.
    if (screen.widgetsHome == widgetCount(screen.menuWidgets)) {
        finishEntering(screen);
    }
}

// The panel is drawn first, so that the buttons are painted over it.
void drawMenu(const ScreenState& screen, PanelPainting& painting, const Resources& resources, Colour textColour) {
    if (screen.id != ScreenId::Play) {
        drawMenuPanel(screen.panels, painting, screen.shownTitle, resources.fonts.bold, textColour);
    }
    for (const Widget& w : screen.menuWidgets) {
        drawWidget(painting.shapes, resources, w, keyColour, buttonShadowColour, textColour);
    }
}

}  // namespace noosle
