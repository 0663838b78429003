#include "widgets/dialog.h"

#include "base/frame_state.h"
#include "base/resources.h"
#include "draw/font.h"
#include "draw/text.h"
#include "platform/encoding.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {

int dialogOpening = 0;
int dialogClosing = 0;
int dialogHome = 0;
int dialogChoice = 0;

namespace {

constexpr unsigned char firstTextCode = 31;
constexpr unsigned char lastTextCode = 127;

void flyIn(Widget& w) {
    if (flyWidgetIn(w)) {
        ++dialogHome;
    }
}

// Press and release of an active widget; returns true on a completed click.
bool trackPress(Widget& w, const WidgetInput& in) {
    bool clicked = false;
    if (in.over && leavingScreen == 0 && enteringScreen == 0) {
        if (in.down) {
            w.pressed = 1;
            playPressSound();
        }
        if (w.pressed == 1 && in.up) {
            playActiveSound();
            clicked = true;
        }
    }
    if (in.up && w.pressed == 1) {
        w.pressed = 0;
        playPressSound();
    }
    return clicked;
}


std::string currentFontName() {
    if (currentFont >= 0 && currentFont < static_cast<int>(fontTable.size())) {
        return fontTable[static_cast<std::size_t>(currentFont)].name;
    }
    return {};
}

// Above ASCII the field takes the characters of the code page that the font draws (ä ö ü ß é ...):
// anything else would be invisible, or a stray box, in the highscore table.
bool currentFontHolds(unsigned char code) {
    if (!isCp1252Character(code) || currentFont < 0 || currentFont >= static_cast<int>(fontTable.size())) {
        return false;
    }
    return fontTable[static_cast<std::size_t>(currentFont)].widths[code - firstGlyphCode] > 0;
}

}  // namespace

void handleDialogButtons(int& choice) {
    dialogHome = 0;
    const int last = lastWidgetIndex(dialogWidgets);
    for (int i = 1; i <= last; ++i) {
        Widget& w = dialogWidgets[static_cast<std::size_t>(i)];
        if (dialogOpening == 1) {
            flyIn(w);
        }
        const WidgetInput in = widgetInput(FocusGroup::Dialog, i, widgetHovered(w));
        if (w.inactive != 0) {
            // A press held while the button turned inactive must not complete a click once it is active again.
            w.pressed = 0;
            if (in.over && leavingScreen == 0 && enteringScreen == 0 && in.down) {
                playInactiveSound();
            }
        } else if (trackPress(w, in)) {
            choice = i;
        }
        drawWidget(w, dialogShadowColour, dialogShadowColour, in);
    }
    if (dialogHome == last) {
        dialogOpening = 0;
    }
}

std::string editText(std::string& text, int limit, std::string_view fontName) {
    const std::string& k = currentKey;
    if (k.size() != 1) {
        return text;
    }
    const auto code = static_cast<unsigned char>(k[0]);
    if (code == static_cast<unsigned char>(backspaceKey)) {
        if (text.empty()) {
            playInactiveSound();
        } else {
            text.pop_back();
            playPressSound();
        }
    } else if (code == static_cast<unsigned char>(escapeKey)) {
        text.clear();
        playPressSound();
    } else if (code >= firstTextCode) {
        const std::string remembered = currentFontName();
        selectFont(fontName);
        if (code <= lastTextCode || currentFontHolds(code)) {
            if (textWidth(text + k) < limit) {
                text += k;
                playPressSound();
            } else {
                playInactiveSound();
            }
        }
        selectFont(remembered);
    }
    return text;
}

void resetDialog() {
    dialogOpening = 0;
    dialogClosing = 0;
    dialogHome = 0;
    dialogChoice = 0;
}

}  // namespace noosle
