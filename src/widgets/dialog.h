// The play screen's message box: its flying button, and the one-line text field.
#pragma once

#include <string>
#include <string_view>

namespace noosle {

extern int dialogOpening;  // 1 while the dialog button flies in
extern int dialogClosing;  // 1 while it flies out after a click
extern int dialogHome;     // dialog widgets that reached home in this frame's flight
extern int dialogChoice;   // the clicked dialog widget, 0 for none

constexpr int dialogShadowColour = 0x323232;

// One frame of the dialog widgets: fly-in, hover, press, release, drawing. A completed click writes the
// widget's number into choice.
void handleDialogButtons(int& choice);

// Applies this frame's key to the text: Backspace, Escape (empties it) and codes 31..127 while the text
// stays narrower than limit pixels in the given font. Returns the text.
std::string editText(std::string& text, int limit, std::string_view fontName);

void resetDialog();

}  // namespace noosle
