// All the screen keeps from frame to frame: which screen stands, its title, widgets and flights, the menu's
// choice, the panels and the message box. One object, a part of the session, handed to what draws or
// changes it.
#pragma once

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
    std::vector<Widget> menuWidgets = std::vector<Widget>(1);    // numbered from 1; entry 0 is spare
    std::vector<Widget> dialogWidgets = std::vector<Widget>(1);  // numbered from 1
    bool entering = false;  // the widgets of a new screen fly in
    bool leaving = false;   // the widgets of the screen being left fly out
    int widgetsHome = 0;    // widgets that stood at the end of their flight in this frame
    // The menu's choice: the widget whose click completed, 0 for none, and the choice as it stood when this
    // frame began.
    int menuChoice = 0;
    int previousChoice = 0;
    Panels panels;
    DialogState dialog;
};

}  // namespace noosle
