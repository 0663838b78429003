/*
 * Runs the message box from fly-in to fly-out on the DialogState kept in the screen's state. Each
 * frame updateBoxButtons saves the last choice, then updateDialogButtons moves the button, takes
 * its input and records its look, so dialogClicked can tell a new choice from one that still
 * stands. opening and closing are flags that the per-frame steps clear once the widgets have
 * arrived. The name field's editing and its blinking cursor live here too. The draw functions take
 * the screen as const, so changes of state belong in the updates.
 */
#include "widgets/dialog.h"

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/encoding.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

constexpr unsigned char firstTextCode = 31;
constexpr unsigned char lastTextCode = 127;

// The fade's steps per frame and its bounds: the panel comes in faster than it goes out.
constexpr int fadeRise = 10;
constexpr int fadeFall = 4;
constexpr int dialogFadeTop = 160;
constexpr int fadeFloor = 10;
constexpr int textGreyBase = 170;

constexpr int cursorPeriod = 20;
constexpr int cursorShown = 10;

void flyIn(DialogState& dialog, Widget& w) {
    if (flyWidgetIn(w)) {
        ++dialog.home;
    }
}

// Null when there are no dialog widgets; the setters below then do nothing.
Widget* dialogButton(ScreenState& screen) {
    return screen.dialogWidgets.size() > boxButton ? &screen.dialogWidgets[boxButton] : nullptr;
}

bool stands(const ScreenState& screen) { return !screen.leaving && !screen.entering; }

// Press and release of an active widget; returns true on a completed click.
bool trackPress(const ScreenState& screen, ClickSounds clicks, Widget& w, const WidgetInput& in) {
    bool clicked = false;
    if (in.over && stands(screen)) {
        if (in.down) {
            w.pressed = 1;
            playPressSound(clicks);
        }
        // A key press sets down and up in the same frame: pressed becomes 1 above, the click
        // completes here, and the block below sets pressed back to 0.
        if (w.pressed == 1 && in.up) {
            playActiveSound(clicks);
            clicked = true;
        }
    }
    // Outside the hover test, so a button let go elsewhere, or while the screen flies, is freed
    // without a click.
    if (in.up && w.pressed == 1) {
        w.pressed = 0;
        playPressSound(clicks);
    }
    return clicked;
}


// Above ASCII the field takes the characters of the code page that the font draws (ä ö ü ß é ...):
// anything else would be invisible, or a stray box, in the highscore table.
bool fontHolds(const Font& font, unsigned char code) {
    // A width of 0 counts as a character the font does not draw.
    return isCp1252Character(code) && font.widths[code - firstGlyphCode] > 0;
}

}  // namespace

void updateDialogButtons(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus,
                         std::optional<int>& choice) {
    DialogState& dialog = screen.dialog;
    // Counted afresh each frame, so the fly-in ends only when all the buttons are home in the same
    // frame.
    dialog.home = 0;
    const int count = widgetCount(screen.dialogWidgets);
    for (int i = 0; i < count; ++i) {
        Widget& w = screen.dialogWidgets[static_cast<std::size_t>(i)];
        if (dialog.opening == 1) {
            flyIn(dialog, w);
        }
        // Read after the fly-in step, so the hover test uses this frame's position and not the
        // last one's.
        const WidgetInput in = widgetInput(frame, focus, FocusGroup::Dialog, i, widgetHovered(frame.pointer(), w));
        if (w.inactive != 0) {
            // A press held while the button turned inactive must not complete a click once it is active again.
            w.pressed = 0;
            if (in.over && stands(screen) && in.down) {
                playInactiveSound(clicks);
            }
        } else if (trackPress(screen, clicks, w, in)) {
            choice = i;
        }
        // Last in the loop, so the recorded look includes the press or release just handled.
        recordLook(w, in, w.inactive == 0, false);
    }
    // With buttons in the list, home stays 0 unless they are flying in, so this holds only at the
    // end of a fly-in. An empty list gives 0 == 0 and ends the opening at once.
    if (dialog.home == count) {
        finishOpeningDialog(dialog);
    }
}

void drawDialogButtons(const ScreenState& screen, PanelPainting& painting, const Resources& resources,
                       Colour textColour) {
    for (const Widget& w : screen.dialogWidgets) {
        drawWidget(painting.shapes, resources, w, dialogShadowColour, dialogShadowColour, textColour);
    }
}

std::string editText(std::string& text, const KeyPress& k, int limit, const Font& font, ClickSounds clicks) {
    // Where char is signed, codes above 127 would be negative and fail the range tests below.
    const auto code = static_cast<unsigned char>(k.typed);
    if (k.key == Key::Backspace) {
        if (text.empty()) {
            playInactiveSound(clicks);
        } else {
            // Removes one byte, which is one whole character because the text is kept in a
            // single-byte code page.
            text.pop_back();
            playPressSound(clicks);
        }
    } else if (k.key == Key::Escape) {
        text.clear();
        playPressSound(clicks);
    } else if (k.key == Key::Character && code >= firstTextCode) {
        // A character the font cannot show is dropped in silence; the refusal sound below is for
        // one that no longer fits.
        if (code <= lastTextCode || fontHolds(font, code)) {
            // Measured with the new character added: with a limit of 100, a result 99 pixels wide
            // is taken and one of 100 is refused.
            if (textWidth(font, text + k.typed) < limit) {
                text += k.typed;
                playPressSound(clicks);
            } else {
                playInactiveSound(clicks);
            }
        }
    }
    return text;
}

// Only raises the flag; updateDialogButtons does the flying and lowers it again.
void openDialog(DialogState& dialog) { dialog.opening = 1; }

void finishOpeningDialog(DialogState& dialog) { dialog.opening = 0; }

void startClosingDialog(DialogState& dialog) {
    dialog.closing = 1;
    finishOpeningDialog(dialog);
}

void closeDialogStep(ScreenState& screen) {
    if (screen.dialog.closing != 1) {
        return;
    }
    // The call moves the widgets as well as counting them, so it must run in every frame of the
    // fly-out.
    if (flyWidgetsOut(screen.dialogWidgets) == widgetCount(screen.dialogWidgets)) {
        screen.dialog.closing = 0;
    }
}

void fadeDialog(ScreenState& screen) {
    DialogState& dialog = screen.dialog;
    int& fade = dialog.panel.fade;
    // The bounds are tested before the step, so fade can pass them. From 160 it falls by 4 to 12
    // and then to 8, in 38 frames; from 8 it rises by 10 to 158 and then to 168.
    if (dialog.closing == 1 || screen.leaving) {
        if (fade > fadeFloor) {
            fade -= fadeFall;
        }
    } else if (fade < dialogFadeTop) {
        fade += fadeRise;
    }
    // Half of fade + 340: a fade of 160 gives grey 250, a fade of 8 gives 174.
    dialog.textColour = greyOf(halfToEven(fade + 2 * textGreyBase, 2));
}

void animateDialogPanel(ScreenState& screen) { animatePanel(screen.dialog.panel, screen.panels.still); }

void drawDialogPanel(const ScreenState& screen, PanelPainting& painting, int textLevel) {
    drawAnimatedPanel(painting, screen.dialog.panel, textLevel);
}

void updateBoxButtons(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus) {
    screen.dialog.previousChoice = screen.dialog.choice;
    updateDialogButtons(screen, clicks, frame, focus, screen.dialog.choice);
}

bool dialogArrived(const ScreenState& screen) {
    const Widget* w = screen.dialogWidgets.size() > boxButton ? &screen.dialogWidgets[boxButton] : nullptr;
    // opening is also 0 before the box opens and during its fly-out, so the position has to be
    // compared as well.
    return screen.dialog.opening == 0 && w != nullptr && w->x == w->homeX && w->y == w->homeY;
}

bool dialogClicked(const DialogState& dialog) {
    return dialog.choice == boxButton && dialog.previousChoice != boxButton;
}

// Call it after updateBoxButtons in the frame: that function copies choice into previousChoice,
// and a choice set before it would not count as a new click.
void clickDialogButton(DialogState& dialog) { dialog.choice = boxButton; }

void clearDialogChoice(DialogState& dialog) {
    dialog.choice.reset();
    dialog.previousChoice.reset();
}

// Resets only the choice and the flags; the panel with its fade and the widgets' positions stay as
// they are.
void dismissDialog(DialogState& dialog) {
    clearDialogChoice(dialog);
    dialog.opening = 0;
    dialog.closing = 0;
    dialog.nameWanted = false;
    dialog.nameGiven = 0;
    dialog.leaveAfterClose = 0;
}

void leaveAfterClosing(DialogState& dialog) { dialog.leaveAfterClose = 1; }

bool takeLeaveAfterClose(DialogState& dialog) {
    if (dialog.leaveAfterClose != 1) {
        return false;
    }
    dialog.leaveAfterClose = 0;
    return true;
}

void setDialogCaption(ScreenState& screen, std::string_view caption) {
    if (Widget* w = dialogButton(screen)) {
        w->caption = caption;
    }
}

void setDialogInactive(ScreenState& screen, bool inactive) {
    if (Widget* w = dialogButton(screen)) {
        w->inactive = inactive ? 1 : 0;
    }
}

void setNameWanted(DialogState& dialog, bool wanted) { dialog.nameWanted = wanted; }

void closeNameField(DialogState& dialog) { dialog.nameFieldOpen = false; }

void editName(DialogState& dialog, std::string& name, const KeyPress& key, int limit, const Font& font,
              ClickSounds clicks) {
    editText(name, key, limit, font, clicks);
    // Set for any key passed in, also one that editText refused.
    dialog.nameFieldOpen = true;
}

void setNameGiven(DialogState& dialog, bool given) { dialog.nameGiven = given ? 1 : 0; }

void blinkCursor(DialogState& dialog) {
    int& blink = dialog.cursorBlink;
    ++blink;
    // Tested with >, so blink runs from 0 to 20, which makes 21 frames, and the bar shows for 0 to
    // 10.
    if (blink > cursorPeriod) {
        blink = 0;
    }
    // Assigned as a count of one character: GCC 12 warns falsely (-Wrestrict) on a literal assigned here.
    dialog.cursorText.assign(blink <= cursorShown ? 1 : 0, '|');
}

}  // namespace noosle
