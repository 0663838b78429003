// The shell's own screens: main menu, options menu, credits and the question before quitting.
#include <string_view>

#include "base/frame_state.h"
#include "base/game_modes.h"
#include "draw/text.h"
#include "files/game_files.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/player_texts.h"
#include "platform/platform.h"
#include "screens/round.h"
#include "screens/screens.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

constexpr int quitPauseMs = 350;

constexpr PlacedText optionsTexts[] = {
    {155, 160, Text::optionsIntro1},
    {155, 180, Text::optionsIntro2},
};

// More about the game is in its manual page, which the package installs wherever the game goes. The lines
// at 255, 275 and 295 stay empty.
constexpr PlacedText creditsTexts[] = {
    {155, 185, Text::creditsMaker},
    {155, 205, Text::creditsPurpose1},
    {155, 225, Text::creditsPurpose2},
    {155, 325, Text::creditsMore1},
    {155, 345, Text::creditsMore2},
};

constexpr PlacedText quitTexts[] = {
    {220, 200, Text::quitQuestion},
};

}  // namespace

void runMainMenu(Session& /*session*/) {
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

void runOptionsMenu(Session& /*session*/) {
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

void runCredits(Session& /*session*/) {
    handleMenu();
    drawTextLines(creditsTexts);
    if (leaveChosen(1)) {
        buildScreen(mainMenuScreen);
    }
}

void runQuitScreen(Session& /*session*/) {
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
