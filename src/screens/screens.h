// One function per screen; the main loop calls the current one once a frame.
#pragma once

#include <span>

#include "screens/session.h"
#include "widgets/menu.h"

namespace noosle {

// Each screen's two steps of the frame: the update turns the frame's input into moves on the game, widget
// events and the frame's follow-up; the draw shows the screen from its state as the update left it, changing
// nothing but the renderer's caches (the panels' painting).
struct PanelPainting;
void updateMainMenu(Session& session);
void drawMainMenu(const Session& session, PanelPainting& painting);
void updateOptionsMenu(Session& session);
void drawOptionsMenu(const Session& session, PanelPainting& painting);
void updateCredits(Session& session);
void drawCredits(const Session& session, PanelPainting& painting);
void updateQuitScreen(Session& session);
void drawQuitScreen(const Session& session, PanelPainting& painting);
void updatePlayScreen(Session& session);
void drawPlayScreen(const Session& session, PanelPainting& painting);
void updateSoundScreen(Session& session);
void drawSoundScreen(const Session& session, PanelPainting& painting);
void updateWordFileScreen(Session& session);
void drawWordFileScreen(const Session& session, PanelPainting& painting);
// The word file the dialog chose, read in the fonts its terms are measured in.
void takeWordFile(PlayerFiles& files, const Fonts& fonts, const std::string& path);
void updateGameModeScreen(Session& session);
void drawGameModeScreen(const Session& session, PanelPainting& painting);
void updateHighscoreScreen(Session& session);
void drawHighscoreScreen(const Session& session, PanelPainting& painting);
void updateGraphicsScreen(Session& session);
void drawGraphicsScreen(const Session& session, PanelPainting& painting);

// The widgets of the standing screen that cannot act for what the player's files or the game hold now: on the
// main menu "Spiel Starten" while no group can be played and "Highscore" in a mode without a table, on the
// play screen the jokers spent. Asked anew every frame, by the screen, which draws and refuses them, and by
// the keyboard focus, which passes them by.
WidgetSet unableWidgets(const Session& session);

// A menu screen's draw: its panel and widgets, and its fixed lines in the texts' colour.
void drawMenuScreen(const Session& session, PanelPainting& painting, std::span<const PlacedText> lines = {});

// The frame's update and draw of the screen that stands.
void updateScreen(Session& session);
void drawScreen(const Session& session, PanelPainting& painting);

}  // namespace noosle
