#include "widgets/dialog.h"

#include "base/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/encoding.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {

DialogState dialogState;

namespace {

constexpr unsigned char firstTextCode = 31;
constexpr unsigned char lastTextCode = 127;

constexpr int fadeRise = 10;
constexpr int fadeFall = 4;
constexpr int dialogFadeTop = 160;
constexpr int fadeFloor = 10;
constexpr int textGreyBase = 170;

constexpr int cursorPeriod = 20;
constexpr int cursorShown = 10;

void flyIn(Widget& w) {
    if (flyWidgetIn(w)) {
        ++dialogState.home;
    }
}

Widget* dialogButton() { return dialogWidgets.size() > 1 ? &dialogWidgets[1] : nullptr; }

// Press and release of an active widget; returns true on a completed click.
bool trackPress(ClickSounds clicks, Widget& w, const WidgetInput& in) {
    bool clicked = false;
    if (in.over && leavingScreen == 0 && enteringScreen == 0) {
        if (in.down) {
            w.pressed = 1;
            playPressSound(clicks);
        }
        if (w.pressed == 1 && in.up) {
            playActiveSound(clicks);
            clicked = true;
        }
    }
    if (in.up && w.pressed == 1) {
        w.pressed = 0;
        playPressSound(clicks);
    }
    return clicked;
}


// Above ASCII the field takes the characters of the code page that the font draws (ä ö ü ß é ...):
// anything else would be invisible, or a stray box, in the highscore table.
bool fontHolds(const Font& font, unsigned char code) {
    return isCp1252Character(code) && font.widths[code - firstGlyphCode] > 0;
}

}  // namespace

void handleDialogButtons(const Resources& resources, ClickSounds clicks, const FrameInput& frame,
                         const KeyboardFocus& focus, Colour textColour, int& choice) {
    dialogState.home = 0;
    const int last = lastWidgetIndex(dialogWidgets);
    for (int i = 1; i <= last; ++i) {
        Widget& w = dialogWidgets[static_cast<std::size_t>(i)];
        if (dialogState.opening == 1) {
            flyIn(w);
        }
        const WidgetInput in = widgetInput(frame, focus, FocusGroup::Dialog, i, widgetHovered(frame.pointer(), w));
        if (w.inactive != 0) {
            // A press held while the button turned inactive must not complete a click once it is active again.
            w.pressed = 0;
            if (in.over && leavingScreen == 0 && enteringScreen == 0 && in.down) {
                playInactiveSound(clicks);
            }
        } else if (trackPress(clicks, w, in)) {
            choice = i;
        }
        drawWidget(resources, w, dialogShadowColour, dialogShadowColour, in, textColour);
    }
    if (dialogState.home == last) {
        finishOpeningDialog();
    }
}

std::string editText(std::string& text, const KeyPress& k, int limit, const Font& font, ClickSounds clicks) {
    const auto code = static_cast<unsigned char>(k.typed);
    if (k.key == Key::Backspace) {
        if (text.empty()) {
            playInactiveSound(clicks);
        } else {
            text.pop_back();
            playPressSound(clicks);
        }
    } else if (k.key == Key::Escape) {
        text.clear();
        playPressSound(clicks);
    } else if (k.key == Key::Character && code >= firstTextCode) {
        if (code <= lastTextCode || fontHolds(font, code)) {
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

void openDialog() { dialogState.opening = 1; }

void finishOpeningDialog() { dialogState.opening = 0; }

void startClosingDialog() {
    dialogState.closing = 1;
    finishOpeningDialog();
}

void closeDialogStep() {
    if (dialogState.closing != 1) {
        return;
    }
    if (flyWidgetsOut(dialogWidgets) == lastWidgetIndex(dialogWidgets)) {
        dialogState.closing = 0;
    }
}

void fadeDialog() {
    int& fade = dialogState.panel.fade;
    if (dialogState.closing == 1 || leavingScreen == 1) {
        if (fade > fadeFloor) {
            fade -= fadeFall;
        }
    } else if (fade < dialogFadeTop) {
        fade += fadeRise;
    }
    dialogState.textColour = greyOf(halfToEven(fade + 2 * textGreyBase, 2));
}

void drawDialogPanel(int textLevel) { drawAnimatedPanel(dialogState.panel, textLevel); }

void runDialogButtons(const Resources& resources, ClickSounds clicks, const FrameInput& frame,
                      const KeyboardFocus& focus, Colour textColour) {
    dialogState.previousChoice = dialogState.choice;
    handleDialogButtons(resources, clicks, frame, focus, textColour, dialogState.choice);
}

bool dialogArrived() {
    const Widget* w = dialogButton();
    return dialogState.opening == 0 && w != nullptr && w->x == w->homeX && w->y == w->homeY;
}

bool dialogClicked() { return dialogState.choice == 1 && dialogState.previousChoice != 1; }

void clickDialogButton() { dialogState.choice = 1; }

void clearDialogChoice() {
    dialogState.choice = 0;
    dialogState.previousChoice = 0;
}

void dismissDialog() {
    clearDialogChoice();
    dialogState.opening = 0;
    dialogState.closing = 0;
    dialogState.nameWanted = false;
    dialogState.nameGiven = 0;
    dialogState.leaveAfterClose = 0;
}

void leaveAfterClosing() { dialogState.leaveAfterClose = 1; }

bool takeLeaveAfterClose() {
    if (dialogState.leaveAfterClose != 1) {
        return false;
    }
    dialogState.leaveAfterClose = 0;
    return true;
}

void setDialogCaption(std::string_view caption) {
    if (Widget* w = dialogButton()) {
        w->caption = caption;
    }
}

void setDialogInactive(bool inactive) {
    if (Widget* w = dialogButton()) {
        w->inactive = inactive ? 1 : 0;
    }
}

void setNameWanted(bool wanted) { dialogState.nameWanted = wanted; }

void closeNameField() { dialogState.nameFieldOpen = false; }

void editName(std::string& name, const KeyPress& key, int limit, const Font& font, ClickSounds clicks) {
    editText(name, key, limit, font, clicks);
    dialogState.nameFieldOpen = true;
}

void setNameGiven(bool given) { dialogState.nameGiven = given ? 1 : 0; }

void blinkCursor() {
    int& blink = dialogState.cursorBlink;
    ++blink;
    if (blink > cursorPeriod) {
        blink = 0;
    }
    // Assigned as a count of one character: GCC 12 warns falsely (-Wrestrict) on a literal assigned here.
    dialogState.cursorText.assign(blink <= cursorShown ? 1 : 0, '|');
}

void resetDialog() { dialogState = DialogState{}; }

}  // namespace noosle
