// The ten screens as data: panel geometry, title and widgets with their flight paths.
#pragma once

#include <string>
#include <vector>

namespace noosle {

// How a widget shows in a frame, as its update found it: what the screen sets after the widgets' update (a
// caption, the inactive flag, a press dropped as the word ends) shows from the next frame.
struct WidgetLook {
    std::string caption;
    int pressed = 0;
    bool lit = false;      // the caption lights as under the pointer
    bool focused = false;  // it wears the focus frame
    bool canAct = true;
    bool covered = false;  // the inactive picture lies over it: it cannot act for the screen's state
};

struct Widget {
    int x = 0, y = 0;
    std::string caption;
    int pressed = 0;
    int alpha = 0;
    int stepX = 0, stepY = 0;
    int startX = 0, startY = 0;
    int homeX = 0, homeY = 0;
    int inactive = 0;
    WidgetLook shown;
};

// The ten screens; None before the first is built.
enum class ScreenId { None, MainMenu, OptionsMenu, Credits, Quit, Play, Sound, WordFile, GameMode, Highscore, Graphics };

struct ScreenState;

// Building a screen starts its fly-in; the menu ends it once every widget is home.
void startEntering(ScreenState& screen);
void finishEntering(ScreenState& screen);
// A choice that leaves the screen starts the fly-out; it ends once every widget is back at its start.
void startFlyOut(ScreenState& screen);
void endFlyOut(ScreenState& screen);
// One frame of the fly-out of the current screen's widgets, while one runs.
void flyScreenOut(ScreenState& screen);

// One frame of a widget's flight home (fly-in) or back to its start (fly-out), the picture fading in or
// out on the way; true when the widget stands at the end of its flight.
bool flyWidgetIn(Widget& w);
bool flyWidgetOut(Widget& w);
// One frame of the fly-out of every widget of a list; returns how many stand at their start.
int flyWidgetsOut(std::vector<Widget>& widgets);
// How many widgets a list holds, as the int the screens count with.
inline int widgetCount(const std::vector<Widget>& widgets) { return static_cast<int>(widgets.size()); }

// The screen's title, panels and widgets, its fly-in started; timedGame: the game mode counts time, so the
// widgets only a timed game has are built too.
void buildScreen(ScreenState& screen, ScreenId id, bool timedGame);

}  // namespace noosle
