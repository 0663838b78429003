// The shell's own screens: main menu, options menu, credits and the question before quitting.
#include <string_view>

#include "draw/frame_state.h"
#include "base/game_modes.h"
#include "draw/text.h"
#include "files/game_files.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/player_texts.h"
#include "platform/platform.h"
#include "screens/play_rules.h"
#include "rules/moves.h"
#include "screens/screen_widgets.h"
#include "screens/screens.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

// Milliseconds updateQuitScreen holds the program after "Ja", before it asks for the shutdown.
constexpr int quitPauseMs = 350;

// Each entry is x, y and the text; the lines of a block share their x and stand 20 apart.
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

// The options saved as the player chose them; a choice of full screen or window goes to the machine, which
// takes it when it can.
void saveChoices(PlayerFiles& files) {
    saveSettings(files);
    // Told on each save, whether or not the choice changed: nothing here compares it with the
    // earlier one.
    screenChoiceSaved(files.settings.fullScreen);
}

}  // namespace

// Starts from the empty set and adds what the state rules out. The set holds bare indices into the
// standing screen's widget list, so the screen must be known before one is added: index 0 is
// startGame on the main menu but sound on the options menu.
WidgetSet unableWidgets(const Session& session) {
    WidgetSet unable;
    if (session.screen.id == ScreenId::Play) {
        return spentJokers(session.game);
    }
    if (session.screen.id != ScreenId::MainMenu) {
        return unable;
    }
    // The two tests are independent: with no group and a mode without a table the set holds both 0
    // and 3.
    if (session.files.words.group.kind == GroupChoice::Kind::None) {
        unable = unable.with(mainMenuWidget::startGame);
    }
    const GameMode* mode = findGameMode(session.files.settings.gameMode);
    // A mode that findGameMode does not know gives null and leaves the highscore button able; the
    // null test has to stand before hasTable.
    if (mode != nullptr && !mode->hasTable()) {
        unable = unable.with(mainMenuWidget::highscore);
    }
    return unable;
}

void updateMainMenu(Session& session) {
    updateMenu(session.screen, clickSounds(session), session.input, session.focus, MenuInput::Taken,
               unableWidgets(session));
    // The widgets are asked in turn and the first that answers decides, so one frame records at
    // most one screen to enter.
    if (leaveChosen(session.screen, mainMenuWidget::startGame)) {
        // Goes with the entry below: without the move the play screen would open on whatever game
        // the session last held.
        session.next.move = newGameOf(session.files);
        session.next.enter = ScreenId::Play;
    } else if (leaveChosen(session.screen, mainMenuWidget::options)) {
        session.next.enter = ScreenId::OptionsMenu;
    } else if (leaveChosen(session.screen, mainMenuWidget::credits)) {
        session.next.enter = ScreenId::Credits;
    } else if (leaveChosen(session.screen, mainMenuWidget::highscore)) {
        session.next.enter = ScreenId::Highscore;
    } else if (leaveChosen(session.screen, mainMenuWidget::quit)) {
        session.next.enter = ScreenId::Quit;
    }
}

void drawMainMenu(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting);
}

// Back drops only what was not yet written, and the ways out differ in that. Graphics and word
// file save before they are entered, sound and game mode do not. So a change to the effects
// followed by a visit to the graphics screen is already in the file, and Back then keeps it.
void updateOptionsMenu(Session& session) {
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    if (leaveChosen(session.screen, optionsWidget::sound)) {
        session.next.enter = ScreenId::Sound;
    } else if (leaveChosen(session.screen, optionsWidget::graphics)) {
        saveChoices(session.files);
        session.next.enter = ScreenId::Graphics;
    } else if (leaveChosen(session.screen, optionsWidget::wordFile)) {
        saveChoices(session.files);
        session.next.enter = ScreenId::WordFile;
    } else if (leaveChosen(session.screen, optionsWidget::gameMode)) {
        session.next.enter = ScreenId::GameMode;
    } else if (leaveChosen(session.screen, optionsWidget::save)) {
        saveChoices(session.files);
        session.next.enter = ScreenId::MainMenu;
    } else if (leaveChosen(session.screen, optionsWidget::back)) {
        // Reading the file back drops every change not yet saved.
        loadSettings(session.files, session.resources.fonts, session.resources.programDir);
        session.next.enter = ScreenId::MainMenu;
    }
}

void drawOptionsMenu(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, optionsTexts);
}

void updateCredits(Session& session) {
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    if (leaveChosen(session.screen, creditsWidget::ok)) {
        session.next.enter = ScreenId::MainMenu;
    }
}

void drawCredits(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, creditsTexts);
}

void updateQuitScreen(Session& session) {
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    // The choice is read directly here, while "Nein" below goes through leaveChosen like the
    // buttons of the other menus.
    if (session.screen.menuChoice == quitWidget::yes) {
        // "Ja" ends at once, without a fly-out; the frame is not shown any more.
        sleepMs(quitPauseMs);
        // The main loop reads this right after the update: it still runs finishFrame, but neither
        // draws nor shows the frame, and returns Shutdown.
        session.shutdownRequested = true;
    } else if (leaveChosen(session.screen, quitWidget::no)) {
        session.next.enter = ScreenId::MainMenu;
    }
}

void drawQuitScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, quitTexts);
}

}  // namespace noosle
