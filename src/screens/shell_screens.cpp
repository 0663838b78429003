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

void runMainMenu(Session& session) {
    handleMenu(session.resources, clickSounds(session), session.input, session.focus, session.looks.textColour());
    // Set after handleMenu, so they govern the next frame's clicks.
    setWidgetInactive(1, session.files.words.group.kind == GroupChoice::Kind::None);
    const GameMode* mode = findGameMode(session.files.settings.gameMode);
    setWidgetInactive(4, mode != nullptr && !mode->hasTable());
    if (leaveChosen(1)) {
        startRound(session.game, session.files.words, RoundStart::NewGame, session.files.settings.timeLimit);
        enterScreen(session, playScreen);
    } else if (leaveChosen(2)) {
        enterScreen(session, optionsMenuScreen);
    } else if (leaveChosen(3)) {
        enterScreen(session, creditsScreen);
    } else if (leaveChosen(4)) {
        enterScreen(session, highscoreScreen);
    } else if (leaveChosen(5)) {
        enterScreen(session, quitScreen);
    }
}

void runOptionsMenu(Session& session) {
    handleMenu(session.resources, clickSounds(session), session.input, session.focus, session.looks.textColour());
    drawTextLines(session.resources.fonts.regular, optionsTexts, session.looks.textColour());
    if (leaveChosen(1)) {
        enterScreen(session, soundScreen);
    } else if (leaveChosen(2)) {
        saveSettings(session.files);
        enterScreen(session, graphicsScreen);
    } else if (leaveChosen(3)) {
        saveSettings(session.files);
        enterScreen(session, wordFileScreen);
    } else if (leaveChosen(4)) {
        enterScreen(session, gameModeScreen);
    } else if (leaveChosen(5)) {
        saveSettings(session.files);
        enterScreen(session, mainMenuScreen);
    } else if (leaveChosen(6)) {
        // Reading the file back drops every change not yet saved.
        loadSettings(session.files, session.resources.fonts, session.resources.programDir);
        enterScreen(session, mainMenuScreen);
    }
}

void runCredits(Session& session) {
    handleMenu(session.resources, clickSounds(session), session.input, session.focus, session.looks.textColour());
    drawTextLines(session.resources.fonts.regular, creditsTexts, session.looks.textColour());
    if (leaveChosen(1)) {
        enterScreen(session, mainMenuScreen);
    }
}

void runQuitScreen(Session& session) {
    handleMenu(session.resources, clickSounds(session), session.input, session.focus, session.looks.textColour());
    drawTextLines(session.resources.fonts.regular, quitTexts, session.looks.textColour());
    if (menuChoice == 1) {
        // "Ja" ends at once, without a fly-out; the frame is not shown any more.
        sleepMs(quitPauseMs);
        session.shutdownRequested = true;
    } else if (leaveChosen(2)) {
        enterScreen(session, mainMenuScreen);
    }
}

}  // namespace noosle
