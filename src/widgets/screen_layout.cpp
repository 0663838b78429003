/*
 * Fixed tables are turned into the live state of a screen, and its widgets are then flown out
 * frame by frame. buildScreen picks the rows that carry the wanted screen id and expands them into
 * panels, a title and widgets standing at their start positions, faded out. flyWidgetIn and
 * flyWidgetOut then move one widget a single step per call between start and home. The entering
 * and leaving flags in ScreenState tell which flight runs; flyScreenOut clears leaving itself,
 * while entering stays set until finishEntering is called.
 */
#include "widgets/screen_layout.h"

#include <optional>
#include <string_view>

#include "draw/frame_state.h"
#include "base/game_modes.h"
#include "draw/text.h"
#include "platform/player_texts.h"
#include "widgets/dialog.h"
#include "widgets/panel.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

struct PanelRow {
    ScreenId screen;
    int x1, x2, y1, y2;
    int titleY;
    // How far each edge may lie to either side of its table position: the main menu's left edge,
    // 160 with swing 3, gets the limits 157 and 163.
    int swing;
    int radiusMin, radiusMax;
    int fade;
};

struct TitleRow {
    ScreenId screen;
    Text title;
};

// A step points from home out towards the start, so flying in subtracts it and flying out adds it.
struct WidgetRow {
    ScreenId screen;
    std::optional<Text> caption;  // none: the screen fills it every frame
    int homeX, homeY;
    int stepX, stepY;
    int flight;  // frames from the start position home
    int inactive;
    int timedOnly;  // the widget exists only in the timed game modes
};

constexpr TitleRow titles[] = {
    {ScreenId::MainMenu, Text::titleMainMenu},    {ScreenId::OptionsMenu, Text::titleOptions},
    {ScreenId::Credits, Text::titleCredits}, {ScreenId::Quit, Text::titleQuit},
    {ScreenId::Play, Text::titlePlay},          {ScreenId::Sound, Text::titleSound},
    {ScreenId::WordFile, Text::titleWordFile},     {ScreenId::GameMode, Text::titleGameMode},
    {ScreenId::Highscore, Text::titleHighscore},   {ScreenId::Graphics, Text::titleGraphics},
};

// The menu screens' panel; the play screen's three panels follow in the order letters, gallows, dialog.
constexpr PanelRow panels[] = {
    {ScreenId::MainMenu, 160, 470, 130, 410, 160, 3, 20, 100, 0},
    {ScreenId::OptionsMenu, 120, 510, 105, 440, 135, 3, 20, 100, 0},
    {ScreenId::Credits, 125, 505, 110, 430, 150, 3, 20, 100, 0},
    {ScreenId::Quit, 165, 465, 135, 350, 165, 3, 20, 90, 0},
    {ScreenId::Sound, 115, 505, 110, 430, 140, 3, 20, 100, 0},
    {ScreenId::WordFile, 120, 510, 110, 440, 140, 3, 20, 100, 0},
    {ScreenId::GameMode, 140, 490, 130, 390, 160, 3, 20, 80, 0},
    {ScreenId::Highscore, 40, 600, 70, 420, 110, 4, 15, 50, 0},
    {ScreenId::Graphics, 140, 490, 130, 410, 160, 3, 20, 100, 0},
};

constexpr PanelRow playPanels[] = {
    {ScreenId::Play, 30, 345, 170, 400, 0, 3, 15, 60, 0},
    {ScreenId::Play, 370, 600, 170, 400, 0, 4, 15, 50, 0},
    {ScreenId::Play, 100, 540, 100, 340, 0, 4, 15, 50, 1},
};

// Row order within a screen becomes the order of its widget list, and the menu's choice is an
// index into such a list, so moving a row changes which index a click gives. The timed-only row
// stands last among the play screen's rows; leaving it out shifts no other index.
constexpr WidgetRow widgets[] = {
    {ScreenId::MainMenu, Text::buttonStartGame, 240, 200, -15, -15, 20, 0, 0},
    {ScreenId::MainMenu, Text::buttonOptions, 240, 240, 15, -15, 25, 0, 0},
    {ScreenId::MainMenu, Text::buttonCredits, 240, 280, -15, 15, 30, 0, 0},
    {ScreenId::MainMenu, Text::buttonHighscore, 240, 320, 15, 15, 35, 0, 0},
    {ScreenId::MainMenu, Text::buttonQuit, 240, 360, -15, -15, 40, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonSound, 240, 210, -15, -15, 20, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonGraphics, 240, 250, -5, -15, 25, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonWordFile, 240, 290, 5, -15, 30, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonGameMode, 240, 330, 15, -15, 35, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonSave, 160, 380, -15, 15, 40, 0, 0},
    {ScreenId::OptionsMenu, Text::buttonBack, 320, 380, 15, 15, 45, 0, 0},
    {ScreenId::Credits, Text::buttonOk, 240, 385, 15, 15, 25, 0, 0},
    {ScreenId::Quit, Text::buttonYes, 240, 240, -15, -15, 20, 0, 0},
    {ScreenId::Quit, Text::buttonNo, 240, 280, 15, 15, 30, 0, 0},
    {ScreenId::Play, Text::buttonBack, 450, 430, -15, -15, 40, 0, 0},
    {ScreenId::Play, Text::buttonLetterJoker, 30, 430, -15, 15, 45, 0, 0},
    {ScreenId::Play, Text::buttonExclusionJoker, 240, 430, 15, 15, 50, 0, 0},
    {ScreenId::Play, Text::labelScore, 32, 42, -15, -15, 55, 1, 0},
    {ScreenId::Play, Text::labelTime, 450, 42, 15, -15, 60, 1, 1},
    {ScreenId::Sound, std::nullopt, 240, 250, -15, -15, 20, 0, 0},
    {ScreenId::Sound, std::nullopt, 240, 290, 15, -15, 25, 0, 0},
    {ScreenId::Sound, Text::buttonChooseMusic, 240, 330, -15, 15, 30, 0, 0},
    {ScreenId::Sound, Text::buttonOk, 240, 380, 15, 15, 35, 0, 0},
    {ScreenId::WordFile, Text::buttonChooseWordFile, 170, 260, -15, -15, 20, 0, 0},
    {ScreenId::WordFile, std::nullopt, 320, 330, 15, -15, 25, 0, 0},
    {ScreenId::WordFile, Text::buttonOk, 240, 390, 15, 15, 35, 0, 0},
    {ScreenId::GameMode, std::nullopt, 240, 285, 15, -15, 25, 0, 0},
    {ScreenId::GameMode, Text::buttonOk, 240, 340, -15, 15, 35, 0, 0},
    {ScreenId::Highscore, Text::buttonBack, 240, 375, 15, 15, 30, 0, 0},
    {ScreenId::Graphics, Text::buttonScreenMode, 240, 235, -15, -15, 20, 0, 0},
    {ScreenId::Graphics, Text::buttonSpeed, 240, 310, 15, -15, 25, 0, 0},
    {ScreenId::Graphics, Text::buttonOk, 240, 365, 15, 15, 30, 0, 0},
};

// The message box's button, flying with the play screen's widgets.
constexpr WidgetRow messageBoxButton = {ScreenId::Play, std::nullopt, 240, 290, 15, -15, 25, 0, 0};

Panel panelFrom(const PanelRow& row, int titleY) {
    Panel p;
    p.x1 = row.x1;
    p.x2 = row.x2;
    p.y1 = row.y1;
    p.y2 = row.y2;
    p.titleY = titleY;
    p.swingX = row.swing;
    p.swingY = row.swing;
    p.x1Max = row.x1 + row.swing;
    p.x2Max = row.x2 + row.swing;
    p.y1Max = row.y1 + row.swing;
    p.y2Max = row.y2 + row.swing;
    p.x1Min = row.x1 - row.swing;
    p.x2Min = row.x2 - row.swing;
    p.y1Min = row.y1 - row.swing;
    p.y2Min = row.y2 - row.swing;
    p.stepX1 = 1;
    p.stepX2 = -1;
    p.stepY1 = -1;
    p.stepY2 = 1;
    p.radiusStep = 5;
    p.radiusMin = row.radiusMin;
    p.radiusMax = row.radiusMax;
    // The radius starts midway between its limits, for the main menu (20 + 100) / 2 = 60. Some
    // sums are odd, such as 15 + 50 = 65, so the rounding matters there.
    p.radius = halfToEven(row.radiusMin + row.radiusMax, 2);
    p.fade = row.fade;
    return p;
}

Widget widgetFrom(const WidgetRow& row) {
    Widget w;
    // The text is copied when the screen is built; a row without a caption starts with an empty
    // string.
    w.caption = row.caption ? std::string(shownText(*row.caption)) : std::string();
    w.stepX = row.stepX;
    w.stepY = row.stepY;
    w.homeX = row.homeX;
    w.homeY = row.homeY;
    // Every start lies a whole number of steps from home, so the flight ends exactly at home.
    w.startX = row.homeX + row.flight * row.stepX;
    // The first main menu button has home (240, 200), steps of -15 and a flight of 20, so it
    // starts at (240 - 300, 200 - 300) = (-60, -100).
    w.startY = row.homeY + row.flight * row.stepY;
    w.x = w.startX;
    w.y = w.startY;
    w.inactive = row.inactive;
    return w;
}

std::vector<Widget> widgetsOf(ScreenId screen, bool timedGame) {
    std::vector<Widget> list;
    for (const WidgetRow& row : widgets) {
        if (row.screen == screen && (row.timedOnly == 0 || timedGame)) {
            list.push_back(widgetFrom(row));
        }
    }
    return list;
}

// Only the panels of the screen being built are replaced. The play screen leaves the menu's target
// panel as it was, and a menu screen sets the target but not the current shape, which still has to
// morph towards it.
void buildPanels(ScreenState& screen, ScreenId n) {
    if (n == ScreenId::Play) {
        screen.panels.letters = panelFrom(playPanels[0], 0);
        screen.panels.gallows = panelFrom(playPanels[1], 0);
        screen.dialog.panel = panelFrom(playPanels[2], 0);
        return;
    }
    for (const PanelRow& row : panels) {
        if (row.screen == n) {
            screen.panels.target = panelFrom(row, row.titleY);
            screen.panels.settled = n == ScreenId::MainMenu ? 1 : 0;
        }
    }
}

std::string_view titleOf(ScreenId n) {
    for (const TitleRow& row : titles) {
        if (row.screen == n) {
            return shownText(row.title);
        }
    }
    // A screen without a row, such as None, gets an empty title.
    return {};
}

}  // namespace

void startEntering(ScreenState& screen) { screen.entering = true; }

void finishEntering(ScreenState& screen) { screen.entering = false; }

void startFlyOut(ScreenState& screen) { screen.leaving = true; }

void endFlyOut(ScreenState& screen) { screen.leaving = false; }

void flyScreenOut(ScreenState& screen) {
    if (!screen.leaving) {
        return;
    }
    screen.widgetsHome = flyWidgetsOut(screen.menuWidgets);
    // Widgets already back at their start are counted again in each frame, so the count reaches
    // the list's size once the longest flight is over: from home, the main menu's takes 40 frames.
    // An empty list gives 0 == 0 and ends the fly-out at once.
    if (screen.widgetsHome == widgetCount(screen.menuWidgets)) {
        endFlyOut(screen);
    }
}

// None empties the title and the menu widgets but keeps the panels and the dialog's widgets. In no
// case are the leaving flag, the count of widgets home or the menu's choice reset here.
void buildScreen(ScreenState& screen, ScreenId id, bool timedGame) {
    startEntering(screen);
    if (id == ScreenId::None) {
        screen.id = ScreenId::None;
        screen.title.clear();
        screen.menuWidgets.clear();
        return;
    }
    buildPanels(screen, id);
    screen.id = id;
    screen.title = std::string(titleOf(id));
    screen.menuWidgets = widgetsOf(id, timedGame);
    if (id == ScreenId::Play) {
        // The button is kept in a list of its own, so flyScreenOut neither moves nor counts it.
        screen.dialogWidgets = {widgetFrom(messageBoxButton)};
    }
}

namespace {
// Must divide 255 evenly: the alpha is only tested before a step, never clamped after it. At 15 a
// full fade takes 17 frames and ends exactly on 255 or 0; a step of 20 would end at 260.
constexpr int flightAlphaStep = 15;
constexpr int fullFlightAlpha = 255;
}  // namespace

// Each axis stops by an exact comparison with home, so the distance has to be a whole number of
// steps, or the widget would pass home and fly on. Calls after arrival leave the position alone.
bool flyWidgetIn(Widget& w) {
    if (w.x != w.homeX) {
        w.x -= w.stepX;
    }
    if (w.y != w.homeY) {
        w.y -= w.stepY;
    }
    if (w.alpha < fullFlightAlpha) {
        w.alpha += flightAlphaStep;
    }
    // Position alone decides. The fade needs no test, as the shortest flight in the tables is 20
    // frames and the fade is done after 17.
    return w.x == w.homeX && w.y == w.homeY;
}

// Works from the middle of a fly-in as well: the widget is then still whole steps from its start,
// and it has at least as many frames left as its alpha needs to reach 0.
bool flyWidgetOut(Widget& w) {
    if (w.x != w.startX) {
        w.x += w.stepX;
    }
    if (w.y != w.startY) {
        w.y += w.stepY;
    }
    if (w.alpha > 0) {
        w.alpha -= flightAlphaStep;
    }
    return w.x == w.startX && w.y == w.startY;
}

int flyWidgetsOut(std::vector<Widget>& flying) {
    int atStart = 0;
    for (Widget& w : flying) {
        // Every widget is moved, whatever the others return, since the call itself makes the step.
        atStart += flyWidgetOut(w) ? 1 : 0;
    }
    return atStart;
}

}  // namespace noosle
