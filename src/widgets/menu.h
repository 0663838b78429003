// Animated menu buttons: fly-in, hover, press, release, click sounds, and the reported choice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/player_texts.h"
#include "platform/raster.h"
#include "sound/media.h"

namespace noosle {

constexpr Colour hoverColour = 0xC8C8C8;

// Some of a screen's widgets, by their index from 0.
class WidgetSet {
public:
    constexpr WidgetSet with(int widget) const {
        WidgetSet s = *this;
        if (widget >= 0 && widget < maxWidgets) {
            s.bits |= std::uint32_t{1} << widget;
        }
        return s;
    }
    constexpr bool has(int widget) const {
        return widget >= 0 && widget < maxWidgets && (bits & (std::uint32_t{1} << widget)) != 0;
    }

private:
    static constexpr int maxWidgets = 32;
    std::uint32_t bits = 0;
};

// One frame of the current screen's menu widgets: fly-in, hover, press, release, drawing; a completed click
// becomes menuChoice; captions and the title are drawn in the text colour. While the screen waits for
// something outside the game, its widgets take no input; while the word on the play screen is over, a press
// on them is refused with its sound. The unable widgets cannot act for a reason the screen reads from its
// state in this frame: they refuse presses as an inactive widget does and wear the inactive picture. The spent
// ones refuse presses too, and the screen draws what they wear.
enum class MenuInput { Taken, Refused, Ignored };
class FrameInput;
struct KeyboardFocus;
struct Resources;
struct ScreenState;
struct PanelPainting;
// The frame's two steps of the menu: the update flies the widgets in, takes presses and releases by the
// geometry they are drawn with and reports a completed click (and moves the menu panel off the play screen);
// the draw draws the panel and the widgets as they now stand.
void updateMenu(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus,
                MenuInput input = MenuInput::Taken, WidgetSet unable = {}, WidgetSet spent = {});
void drawMenu(const ScreenState& screen, PanelPainting& painting, const Resources& resources, Colour textColour);
// At the start of a frame: a choice made from now on is new.
void rememberMenuChoice(ScreenState& screen);
// A choice that was acted on, or refused, is taken back.
void clearMenuChoice(ScreenState& screen);
int stepToward(int& value, int target, int n);

struct Widget;

// One geometry for drawing and hit testing a button of the menu or the message box: the pointer is over it
// inside x + 5..x + 144, y + 5..y + 24; its shadow, picture and caption are drawn from the same corner.
struct PointerState;
bool widgetHovered(const PointerState& pointer, const Widget& w);
// Its hover area lies wholly on the page, where a pointer can reach it.
bool widgetReachable(const Widget& w);
// A widget as its look says (see WidgetLook); only a widget that can act lights its caption.
struct PanelShapes;
void drawWidget(PanelShapes& shapes, const Resources& resources, const Widget& w, Colour shadowBorder, Colour shadowFill,
                Colour textColour);
// What the widget shows in this frame: its caption and press as they stand, and the input it took.
struct WidgetInput;
void recordLook(Widget& w, const WidgetInput& in, bool canAct, bool covered);
// The inactive button picture laid over a widget that cannot act, at the given strength.
void drawInactiveCover(const Resources& resources, const Widget& w, int alpha);

// A widget that leaves the screen: the frame it is chosen starts the fly-out (false); once the widgets
// are all back at their starts it returns true once, with the choice taken back, and the action runs.
bool leaveChosen(ScreenState& screen, int widget);
// A widget that acts within its screen: true once, in the frame it was chosen, with the choice taken back.
bool actChosen(ScreenState& screen, int widget);

// A press lives only as long as its word and its screen: once dropped, its release chooses nothing.
void dropWidgetPresses(ScreenState& screen);

// Screens set these every frame, by the widget's index from 0; an index the screen lacks is passed over.
void setWidgetCaption(ScreenState& screen, int widget, std::string_view caption);
void setWidgetInactive(ScreenState& screen, int widget, bool inactive);

// A screen's fixed texts, drawn in the given font and colour without background.
// A line of the player's texts where the screen places it: its left end at x.
struct PlacedText {
    int x, y;
    Text text;
};
struct Font;
void drawTextLines(const Font& font, std::span<const PlacedText> lines, Colour colour);

// The three click effects.
void playPressSound(ClickSounds clicks);
void playActiveSound(ClickSounds clicks);
void playInactiveSound(ClickSounds clicks);

}  // namespace noosle
