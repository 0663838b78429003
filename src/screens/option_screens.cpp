// The four option screens and the highscore screen. They change the settings in memory; the options menu
// decides whether the change is written. One exception: a chosen word file that lacks the stored group resets
// the group and saves the whole record at once (loadWordFile).
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "draw/frame_state.h"
#include "base/game_modes.h"
#include "draw/pictures.h"
#include "draw/font.h"
#include "draw/text.h"
#include "files/game_files.h"
#include "files/highscores.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "screens/file_dialog_wait.h"
#include "screens/screen_widgets.h"
#include "screens/mode_texts.h"
#include "screens/screens.h"
#include "sound/media.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

constexpr Colour lowerRankDarkening = 0x28;
constexpr int highscoreTop = 110;
constexpr int rankX = 100;
constexpr int nameX = 160;
constexpr int pointsX = 395;

constexpr PlacedText soundTexts[] = {
    {155, 170, Text::soundIntro1},
    {155, 190, Text::soundIntro2},
    {155, 210, Text::soundIntro3},
};

constexpr PlacedText wordFileTexts[] = {
    {170, 170, Text::wordFileIntro1},
    {170, 190, Text::wordFileIntro2},
    {170, 210, Text::wordFileIntro3},
    {170, 230, Text::wordFileIntro4},
    {170, 333, Text::wordGroupChosen},
};

constexpr PlacedText gameModeTexts[] = {
    {185, 195, Text::gameModeIntro},
    {185, 215, Text::gameModeJustForFun},
    {185, 235, Text::gameModeDeathMatch},
    {185, 255, Text::gameModeTimed},
};

constexpr PlacedText graphicsTexts[] = {
    {170, 185, Text::graphicsIntro1},
    {170, 205, Text::graphicsIntro2},
    {170, 280, Text::graphicsSpeedIntro},
};

std::string_view onOff(int flag, Text on, Text off) { return shownText(flag != 0 ? on : off); }

// Any non-zero switch is on, so a hand-edited 2 must switch off as well: 1 - 2 would be on again.
int switched(int flag) { return flag != 0 ? 0 : 1; }

void toggleMusic(Settings& settings) {
    settings.musicOn = switched(settings.musicOn);
    if (settings.musicOn == 0) {
        stopMusic();
    } else if (settings.musicOn == 1 && !musicPlaying()) {
        // Music already playing is left alone.
        playMusic(settings.musicFile, settings.musicOn);
    }
}

// 40 darker in each channel, never below black.
Colour darker(Colour colour) {
    Colour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const Colour channel = (colour >> shift) & 0xFF;
        result |= (channel > lowerRankDarkening ? channel - lowerRankDarkening : 0) << shift;
    }
    return result;
}

void drawHighscoreTable(const PlayerFiles& files, const Font& font, Colour textColour) {
    // Any mode with a place in the tables shows one, an empty one when it keeps none.
    const int gameMode = files.settings.gameMode;
    if (gameMode < 0 || gameMode >= static_cast<int>(files.scores.tables.size())) {
        return;
    }
    const int lineHeight = font.height;
    const ScoreTable& table = files.scores.tables[static_cast<std::size_t>(gameMode)];
    for (int rank = 0; rank < ranks; ++rank) {
        const ScoreEntry& entry = table[static_cast<std::size_t>(rank)];
        // The player counts places from 1.
        const int place = rank + 1;
        const int y = highscoreTop + place * lineHeight;
        const Colour colour = rank == 0 ? textColour : darker(textColour);
        drawText(font, rankX, y, filled(shownText(Text::highscoreRank), {std::to_string(place)}), colour, keyColour);
        drawText(font, nameX, y, entry.name, colour, keyColour);
        drawText(font, pointsX, y, shownCount(Text::highscorePoints, entry.points), colour, keyColour);
    }
}

// The group button's caption: the chosen group's name, all groups or a random one, or that the stored group
// was not found.
std::string_view groupCaption(const WordLists& words) {
    switch (words.group.kind) {
        case GroupChoice::Kind::One:
            if (words.group.group < words.groups.size()) {
                return words.groups[words.group.group];
            }
            break;
        case GroupChoice::Kind::All: return shownText(Text::groupAll);
        case GroupChoice::Kind::Random: return shownText(Text::groupRandom);
        case GroupChoice::Kind::None: break;
    }
    return shownText(Text::groupNotFound);
}

// While the file dialog is open the screen goes on drawing but takes no clicks.
MenuInput menuInput(const FileDialogWait& wait) { return fileDialogOpen(wait) ? MenuInput::Ignored : MenuInput::Taken; }

}  // namespace

void updateSoundScreen(Session& session) {
    Settings& settings = session.files.settings;
    updateMenu(session.screen, clickSounds(session), session.input, session.focus, menuInput(session.fileDialog));
    setWidgetCaption(session.screen, soundWidget::music,
                     onOff(settings.musicOn, Text::buttonMusicOn, Text::buttonMusicOff));
    setWidgetCaption(session.screen, soundWidget::effects,
                     onOff(settings.effectsOn, Text::buttonEffectsOn, Text::buttonEffectsOff));
    // A cancelled dialog, or one that never opened, keeps the old choice: only a chosen file is taken. The
    // music goes with "Musik: AUS".
    if (const std::optional<FileChoice> choice = fileDialogAnswer(session.fileDialog, session.screen, session.input);
        choice && choice->kind == FileChoiceKind::Chosen) {
        settings.musicFile = choice->path;
    }
    if (actChosen(session.screen, soundWidget::music)) {
        toggleMusic(settings);
    } else if (actChosen(session.screen, soundWidget::effects)) {
        settings.effectsOn = switched(settings.effectsOn);
    } else if (actChosen(session.screen, soundWidget::chooseMusic)) {
        openFileDialog(session.fileDialog, session.screen, soundWidget::chooseMusic,
                       std::string(shownText(Text::dialogTitleMusic)), session.resources.programDir + "/data/snd");
    } else if (leaveChosen(session.screen, soundWidget::ok)) {
        session.next.enter = ScreenId::OptionsMenu;
    }
}

void drawSoundScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, soundTexts);
}

void updateWordFileScreen(Session& session) {
    PlayerFiles& files = session.files;
    Settings& settings = files.settings;
    updateMenu(session.screen, clickSounds(session), session.input, session.focus, menuInput(session.fileDialog));
    setWidgetCaption(session.screen, wordFileWidget::group, groupCaption(files.words));
    if (std::string stored = storedGroup(files.words); !stored.empty()) {
        settings.wordGroup = std::move(stored);
    }
    setWidgetInactive(session.screen, wordFileWidget::group, files.words.groups.empty());
    // The file chosen is read once this frame is shown, which still names the file before.
    if (const std::optional<FileChoice> choice = fileDialogAnswer(session.fileDialog, session.screen, session.input);
        choice && choice->kind == FileChoiceKind::Chosen) {
        session.next.wordFile = choice->path;
    }
    if (actChosen(session.screen, wordFileWidget::chooseFile)) {
        openFileDialog(session.fileDialog, session.screen, wordFileWidget::chooseFile,
                       std::string(shownText(Text::dialogTitleWordFile)), session.resources.programDir + "/Begriffe");
    } else if (actChosen(session.screen, wordFileWidget::group)) {
        files.words.group = nextGroupChoice(files.words);
    } else if (leaveChosen(session.screen, wordFileWidget::ok)) {
        session.next.enter = ScreenId::OptionsMenu;
    }
}

void drawWordFileScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, wordFileTexts);
    drawText(session.resources.fonts.regular, 170, 300,
             filled(shownText(Text::wordFileChosen), {fileNameForDisplay(session.files.wordFileName)}),
             session.looks.textColour(), keyColour);
}

void takeWordFile(PlayerFiles& files, const Fonts& fonts, const std::string& path) {
    files.settings.wordFile = path;
    files.wordFileName = fileNameOf(path);
    loadWordFile(files, fonts);
}

void updateGameModeScreen(Session& session) {
    Settings& settings = session.files.settings;
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    if (findGameMode(settings.gameMode) != nullptr) {
        setWidgetCaption(session.screen, gameModeWidget::mode, shownText(textsOfMode(settings.gameMode).caption));
    }
    if (actChosen(session.screen, gameModeWidget::mode)) {
        settings.gameMode = settings.gameMode + 1 > lastGameMode ? firstGameMode : settings.gameMode + 1;
        const GameMode* mode = findGameMode(settings.gameMode);
        if (mode != nullptr && !mode->keepsTimeLimit) {
            settings.timeLimit = mode->timeLimit;
        }
    } else if (leaveChosen(session.screen, gameModeWidget::ok)) {
        session.next.enter = ScreenId::OptionsMenu;
    }
}

void drawGameModeScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, gameModeTexts);
}

void updateHighscoreScreen(Session& session) {
    const Settings& settings = session.files.settings;
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    // The menu's update has taken the title it shows in this frame: the mode's title shows from the next.
    if (hasScoreTable(settings.gameMode)) {
        session.screen.title = std::string(shownText(textsOfMode(settings.gameMode).highscoreTitle));
    }
    if (leaveChosen(session.screen, highscoreWidget::back)) {
        session.next.enter = ScreenId::MainMenu;
    }
}

void drawHighscoreScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting);
    drawHighscoreTable(session.files, session.resources.fonts.bold, session.looks.textColour());
}

void updateGraphicsScreen(Session& session) {
    Settings& settings = session.files.settings;
    updateMenu(session.screen, clickSounds(session), session.input, session.focus);
    setWidgetCaption(session.screen, graphicsWidget::screenMode,
                     onOff(settings.fullScreen, Text::buttonFullScreen, Text::buttonWindowed));
    setWidgetCaption(session.screen, graphicsWidget::speed,
                     filled(shownText(Text::buttonSpeedValue), {std::to_string(settings.speed)}));
    if (actChosen(session.screen, graphicsWidget::screenMode)) {
        settings.fullScreen = switched(settings.fullScreen);
    } else if (actChosen(session.screen, graphicsWidget::speed)) {
        settings.speed = settings.speed + 1 > slowestSpeed ? 1 : settings.speed + 1;
    } else if (leaveChosen(session.screen, graphicsWidget::ok)) {
        session.next.enter = ScreenId::OptionsMenu;
    }
}

void drawGraphicsScreen(const Session& session, PanelPainting& painting) {
    drawMenuScreen(session, painting, graphicsTexts);
}

}  // namespace noosle
