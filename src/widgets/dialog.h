// The play screen's message box: its one record, its flying button, and the one-line text field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/key_press.h"
#include "platform/raster.h"
#include "sound/media.h"
#include "widgets/panel.h"

namespace noosle {

// All the message box keeps from frame to frame, a part of the screen's state. The floors above read it and
// change it only through the functions below; the play screen's build gives it its panel.
struct DialogState {
    Panel panel;
    int opening = 0;             // 1 while the button flies in
    int closing = 0;             // 1 while it flies out after a click
    int home = 0;                // buttons that reached home in this frame's flight
    std::optional<int> choice;          // the clicked button's index, none before a click
    std::optional<int> previousChoice;  // the choice as it stood before this frame's buttons
    Colour textColour = 0;       // the texts' grey, following the panel's fade
    int cursorBlink = 0;         // frames into the name cursor's blink
    std::string cursorText;      // the cursor as drawn this frame: a bar or nothing
    bool nameWanted = false;     // the result enters a table, so the box asks for a name
    bool nameFieldOpen = false;  // the name field took this frame's key
    int nameGiven = 0;           // the name holds more than blanks
    int leaveAfterClose = 0;     // the screen flies out once the button has flown out
};

struct ScreenState;

constexpr int dialogShadowColour = 0x323232;
// The box's one button, its index among the dialog widgets.
constexpr int boxButton = 0;

// One frame of the dialog widgets in two steps: the update flies them in and takes hover, press and release by
// the geometry they are drawn with, a completed click writing the widget's index into choice; the draw draws
// them as they now stand.
class FrameInput;
struct KeyboardFocus;
struct Resources;
struct PanelPainting;
void updateDialogButtons(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus,
                         std::optional<int>& choice);
void drawDialogButtons(const ScreenState& screen, PanelPainting& painting, const Resources& resources,
                       Colour textColour);

// Applies a key to the text: Backspace, Escape (empties it) and typed codes 31..127 and the code page's
// letters while the text stays narrower than limit pixels in the given font. Returns the text.
struct Font;
std::string editText(std::string& text, const KeyPress& key, int limit, const Font& font, ClickSounds clicks);

// The box's life: its button flies in when a word ends and stands once every button is home.
void openDialog(DialogState& dialog);
void finishOpeningDialog(DialogState& dialog);
// A click starts the fly-out; a click during the fly-in ends the fly-in, so the two never pull against each
// other. Each frame of the fly-out then moves the button back to its start.
void startClosingDialog(DialogState& dialog);
void closeDialogStep(ScreenState& screen);
// The panel fades in while the box stands and out while it or the screen leaves; the texts' grey follows.
void fadeDialog(ScreenState& screen);
// The box's panel swings for the next frame and is drawn where this frame shows it.
void animateDialogPanel(ScreenState& screen);
void drawDialogPanel(const ScreenState& screen, PanelPainting& painting, int textLevel);
// The update of the box's buttons, the choice of the frame before kept for dialogClicked; drawDialogButtons
// draws them.
void updateBoxButtons(ScreenState& screen, ClickSounds clicks, const FrameInput& frame, const KeyboardFocus& focus);
// The fly-in is over and the button stands at home.
bool dialogArrived(const ScreenState& screen);
// The button's click completed in this frame.
bool dialogClicked(const DialogState& dialog);
// The button clicked by a key instead of the pointer: Enter confirms a highscore name.
void clickDialogButton(DialogState& dialog);
// The click was acted on: the next box starts without one.
void clearDialogChoice(DialogState& dialog);
// The game ended from the box: nothing flies or is chosen, and no name is asked.
void dismissDialog(DialogState& dialog);
// The screen flies out once the button has flown out; taking the request answers it once.
void leaveAfterClosing(DialogState& dialog);
bool takeLeaveAfterClose(DialogState& dialog);
void setDialogCaption(ScreenState& screen, std::string_view caption);
void setDialogInactive(ScreenState& screen, bool inactive);

// The highscore name: asked for or not, typed into while the field is open, given once it holds more than
// blanks. The field is closed at the start of every frame and opened by a frame that edits the name.
void setNameWanted(DialogState& dialog, bool wanted);
void closeNameField(DialogState& dialog);
void editName(DialogState& dialog, std::string& name, const KeyPress& key, int limit, const Font& font,
              ClickSounds clicks);
void setNameGiven(DialogState& dialog, bool given);
// The name cursor blinks: shown for eleven frames of twenty-one.
void blinkCursor(DialogState& dialog);


}  // namespace noosle
