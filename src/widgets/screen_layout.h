// The ten screens as data: panel geometry, title and widgets with their flight paths.
#pragma once

#include <string>
#include <vector>

namespace noosle {

struct Widget {
    int x = 0, y = 0;
    std::string caption;
    int pressed = 0;
    int alpha = 0;
    int stepX = 0, stepY = 0;
    int startX = 0, startY = 0;
    int homeX = 0, homeY = 0;
    int inactive = 0;
};

enum Screen : int {
    mainMenuScreen = 1,
    optionsMenuScreen = 2,
    creditsScreen = 3,
    quitScreen = 4,
    playScreen = 5,
    soundScreen = 6,
    wordFileScreen = 7,
    gameModeScreen = 8,
    highscoreScreen = 9,
    graphicsScreen = 10,
};

extern std::vector<Widget> menuWidgets;    // numbered from 1; entry 0 is spare on purpose, as in all lists
extern std::vector<Widget> dialogWidgets;  // numbered from 1
extern int screenNumber;
extern std::string screenTitle;
// The screen's flights, read on every floor above and written only through the functions below: 1 while the
// widgets of a new screen fly in, 1 while those of a screen being left fly out, and how many widgets stood at
// the end of their flight in this frame.
extern int enteringScreen;
extern int leavingScreen;
extern int widgetsHome;

// Building a screen starts its fly-in; the menu ends it once every widget is home.
void startEntering();
void finishEntering();
// A choice that leaves the screen starts the fly-out; it ends once every widget is back at its start.
void startFlyOut();
void endFlyOut();
// One frame of the fly-out of the current screen's widgets, while one runs.
void flyScreenOut();

inline int lastWidgetIndex(const std::vector<Widget>& widgets) { return static_cast<int>(widgets.size()) - 1; }

// One frame of a widget's flight home (fly-in) or back to its start (fly-out), the picture fading in or
// out on the way; true when the widget stands at the end of its flight.
bool flyWidgetIn(Widget& w);
bool flyWidgetOut(Widget& w);
// One frame of the fly-out of every widget of a list (numbered from 1); returns how many stand at their start.
int flyWidgetsOut(std::vector<Widget>& widgets);

// timedGame: the game mode counts time, so the widgets only a timed game has are built too.
void buildScreen(int n, bool timedGame);
void resetScreenLayout();

}  // namespace noosle
