// The shell's own screens: main menu, options menu, credits and the question before quitting.
#include <string_view>

#include "base/frame_state.h"
#include "base/game_modes.h"
#include "draw/text.h"
#include "files/game_files.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "screens/round.h"
#include "screens/screens.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

constexpr int quitPauseMs = 350;

constexpr TextLine optionsTexts[] = {
    {155, 160, "Hier können Sie sämtliche relevanten Einstellungen"_cp},
    {155, 180, "zum Spiel ändern:"_cp},
};

// More about the game is in its manual page, which the package installs wherever the game goes.
constexpr TextLine creditsTexts[] = {
    {155, 185, "Programmiert vom Noosle-Team"_cp},
    {155, 205, "als freies Galgenmännchen-Spiel für den"_cp},
    {155, 225, "Linux-Desktop, mit SDL2 geschrieben."_cp},
    {155, 255, ""_cp},
    {155, 275, ""_cp},
    {155, 295, ""_cp},
    {155, 325, "Mehr Informationen zum Spiel finden Sie unter"_cp},
    {155, 345, "„man noosle“ im Terminal"_cp},
};

constexpr TextLine quitTexts[] = {
    {220, 200, "Noosle wirklich beenden?"_cp},
};

}  // namespace

void runMainMenu() {
    handleMenu();
    // Set after handleMenu, so they govern the next frame's clicks.
    setWidgetInactive(1, groupIndex == 0);
    const GameMode* mode = findGameMode(settings.gameMode);
    setWidgetInactive(4, mode != nullptr && !mode->hasTable());
    if (leaveChosen(1)) {
        startRound(1);
        buildScreen(playScreen);
    } else if (leaveChosen(2)) {
        buildScreen(optionsMenuScreen);
    } else if (leaveChosen(3)) {
        buildScreen(creditsScreen);
    } else if (leaveChosen(4)) {
        buildScreen(highscoreScreen);
    } else if (leaveChosen(5)) {
        buildScreen(quitScreen);
    }
}

void runOptionsMenu() {
    handleMenu();
    drawTextLines(optionsTexts);
    if (leaveChosen(1)) {
        buildScreen(soundScreen);
    } else if (leaveChosen(2)) {
        saveSettings();
        buildScreen(graphicsScreen);
    } else if (leaveChosen(3)) {
        saveSettings();
        buildScreen(wordFileScreen);
    } else if (leaveChosen(4)) {
        buildScreen(gameModeScreen);
    } else if (leaveChosen(5)) {
        saveSettings();
        buildScreen(mainMenuScreen);
    } else if (leaveChosen(6)) {
        // Reading the file back drops every change not yet saved.
        loadSettings();
        buildScreen(mainMenuScreen);
    }
}

void runCredits() {
    handleMenu();
    drawTextLines(creditsTexts);
    if (leaveChosen(1)) {
        buildScreen(mainMenuScreen);
    }
}

void runQuitScreen() {
    handleMenu();
    drawTextLines(quitTexts);
    if (menuChoice == 1) {
        // "Ja" ends at once, without a fly-out; the frame is not shown any more.
        sleepMs(quitPauseMs);
        requestShutdown();
    } else if (leaveChosen(2)) {
        buildScreen(mainMenuScreen);
    }
}

}  // namespace noosle
