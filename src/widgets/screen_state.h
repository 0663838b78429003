// All the screen keeps from frame to frame: which screen stands, its title, widgets and flights, the menu's
// choice, the panels and the message box. One object, a part of the session, handed to what draws or
// changes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "widgets/dialog.h"
#include "widgets/panel.h"
#include "widgets/panel_layers.h"
#include "widgets/screen_layout.h"

namespace noosle {

// The swinging panels: the menu panel morphing from its last shape (current) to the new screen's (target),
// the play screen's two, and what their drawing keeps for the next frames.
struct Panels {
    Panel target;
    Panel current;
    Panel letters;
    Panel gallows;
    int settled = 0;  // how many of the menu panel's fields reached the target in this frame
    // For exact pictures in tests and captures: the panels keep their shape instead of swinging and pulsing.
    // The host sets it; a new screen keeps it.
    bool still = false;
    PanelPainting painting;
};

struct ScreenState {
    ScreenId id = ScreenId::None;
    std::string title;
    std::string shownTitle;  // the title as the menu's update found it: one set later shows from the next frame
    std::vector<Widget> menuWidgets;
    std::vector<Widget> dialogWidgets;
    bool entering = false;  // the widgets of a new screen fly in
    bool leaving = false;   // the widgets of the screen being left fly out
    int widgetsHome = 0;    // widgets that stood at the end of their flight in this frame
    // The menu's choice: the index of the widget whose click completed, none before one did, and the choice
    // as it stood when this frame began.
    std::optional<int> menuChoice;
    std::optional<int> previousChoice;
    Panels panels;
    DialogState dialog;
    int shownStage = 0;  // the gallows picture the play screen shows in this frame
};

}  // namespace noosle
