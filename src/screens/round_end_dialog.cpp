#include "screens/round_end_dialog.h"

#include <string_view>
#include <vector>

#include "base/frame_state.h"
#include "base/game_modes.h"
#include "draw/text.h"
#include "files/highscores.h"
#include "files/settings.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "rules/game_clock.h"
#include "rules/game_state.h"
#include "screens/round.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {

int previousDialogChoice = 0;
int leaveAfterDialog = 0;
int nameGiven = 0;
Colour dialogTextColour = 0;
int cursorBlink = 0;
std::string cursorText;

namespace {

enum class RoundEnd { None, Solved, SolvedTimed, TimeUp, LostJustForFun, LostDeathMatch, LostTimed };

constexpr int fadeRise = 10;
constexpr int fadeFall = 4;
constexpr int dialogFadeTop = 160;
constexpr int fadeFloor = 10;
constexpr int readableFade = 40;
constexpr int textGreyBase = 170;

constexpr int lineX = 120;
constexpr int titleY = 120;
constexpr int nameLimit = 190;
constexpr int cursorPeriod = 20;
constexpr int cursorShown = 10;

struct Line {
    int y;
    std::string text;
};

bool nameFieldOpen = false;
// Whether this game's result enters the table; kept once the name is confirmed, since the entry itself
// may push the last place up to the result.
bool qualified = false;

RoundEnd dueDialog() {
    const GameMode* mode = findGameMode(settings.gameMode);
    const bool untimed = mode != nullptr && !mode->timed();
    const bool timed = mode != nullptr && mode->timed();
    if (gameState.won > 0 && untimed) {
        return RoundEnd::Solved;
    }
    if (gameState.won > 0 && timed) {
        return RoundEnd::SolvedTimed;
    }
    if (gameState.timeUp != 0) {
        return RoundEnd::TimeUp;
    }
    if (gameState.lost > 0 && untimed && !mode->hasTable()) {
        return RoundEnd::LostJustForFun;
    }
    if (gameState.lost > 0 && untimed && mode->hasTable()) {
        return RoundEnd::LostDeathMatch;
    }
    if (gameState.lost > 0 && timed) {
        return RoundEnd::LostTimed;
    }
    return RoundEnd::None;
}

bool endsGame(RoundEnd c) { return c == RoundEnd::TimeUp || c == RoundEnd::LostDeathMatch; }

std::string wordWas() { return std::string("Übrigens, das Wort lautete: "_cp) + gameState.word; }

std::string_view titleOf(RoundEnd c, int& x) {
    x = 205;
    switch (c) {
    case RoundEnd::Solved: return "Klasse Leistung!"_cp;
    case RoundEnd::SolvedTimed: return "Saubere Arbeit!"_cp;
    case RoundEnd::TimeUp: return "Die Zeit ist um!"_cp;
    case RoundEnd::LostJustForFun: x = 230; return "Pech gehabt!"_cp;
    case RoundEnd::LostDeathMatch: x = 275; return "Tja..."_cp;
    case RoundEnd::LostTimed: x = 265; return "Hmm..."_cp;
    case RoundEnd::None: break;
    }
    return {};
}

std::vector<Line> linesOf(RoundEnd c) {
    const std::string saved1(
        "Sie haben das gesuchte Wort erraten und so Ihrem"_cp);
    const std::string saved2("(äußerst dankbaren) Galgenmännchen das Leben gerettet!"_cp);
    switch (c) {
    case RoundEnd::Solved:
        return {{180, saved1},
                {200, saved2},
                {220, std::string("Aber dabei wollen Sie es doch nicht belassen, oder?!"_cp)},
                {240, std::string("Weiter geht's!"_cp)}};
    case RoundEnd::SolvedTimed:
        return {{180, saved1},
                {200, saved2},
                {220, std::string("Aber die Zeit ist ja noch nicht um. Was für ein Jammer!"_cp)},
                {240, std::string("Also auf geht's!"_cp)}};
    case RoundEnd::TimeUp:
        return {{170, std::string("Die Lebenszeit Ihres Galgenmännchens ist soeben abgelaufen."_cp)},
                {190, std::string("Aber auch die schönste Serie geht halt mal zu Ende..."_cp)}};
    case RoundEnd::LostJustForFun:
        return {{180, std::string("Sie haben das gesuchte Wort nicht erraten können und deshalb"_cp)},
                {200, std::string("hat Ihr Galgenmännchen den Löffel abgegeben."_cp)},
                {220, wordWas()},
                {240, std::string("Da brauchen Sie wohl noch etwas Übung..."_cp)}};
    case RoundEnd::LostDeathMatch:
        return {{170, std::string("Und wieder gibt es ein Galgenmännchen weniger..."_cp)}, {190, wordWas()}};
    case RoundEnd::LostTimed:
        return {{180, std::string("Sie haben das gesuchte Wort nicht erraten können und das hat"_cp)},
                {200, std::string("das Schicksal Ihres Galgenmännchens besiegelt."_cp)},
                {220, wordWas()},
                {240, std::string("Aber es ist ja noch Zeit übrig. Also auf in die Schlacht!"_cp)}};
    case RoundEnd::None: break;
    }
    return {};
}

std::string_view buttonOf(RoundEnd c) {
    switch (c) {
    case RoundEnd::Solved: return "Ist ja schon gut..."_cp;
    case RoundEnd::SolvedTimed: return "OK..."_cp;
    case RoundEnd::LostJustForFun:
    case RoundEnd::LostTimed: return "Jaja..."_cp;
    default: return {};
    }
}

Widget* dialogButton() { return dialogWidgets.size() > 1 ? &dialogWidgets[1] : nullptr; }

bool dialogArrived() {
    const Widget* w = dialogButton();
    return dialogOpening == 0 && w != nullptr && w->x == w->homeX && w->y == w->homeY;
}

void setButtonCaption(std::string_view caption) {
    if (Widget* w = dialogButton()) {
        w->caption = caption;
    }
}

Colour greyOf(int level) {
    const auto v = static_cast<Colour>(level & 0xFF);
    return (v << 16) | (v << 8) | v;
}

void fadeDialog() {
    int& fade = dialogPanel.fade;
    if (dialogClosing == 1 || leavingScreen == 1) {
        if (fade > fadeFloor) {
            fade -= fadeFall;
        }
    } else if (fade < dialogFadeTop) {
        fade += fadeRise;
    }
    dialogTextColour = greyOf(halfToEven(fade + 2 * textGreyBase, 2));
}

bool newClick() { return dialogChoice == 1 && previousDialogChoice != 1; }

void startClosing() {
    dialogClosing = 1;
    // A click during the fly-in must not leave the fly-in and the fly-out pulling against each other.
    dialogOpening = 0;
}

// The highscore part of the game-ending dialogs: the result line, the name field and the button.
void highscorePart(RoundEnd c, bool arrived) {
    if (dialogChoice != 1) {
        qualified = qualifiesForHighscore(gameState.score, settings.gameMode);
    }
    const std::string points = std::to_string(gameState.score);
    if (!qualified) {
        drawText(lineX, 210, "Leider haben Sie es nicht in den Highscore geschafft..."_cp, dialogTextColour, keyColour);
        drawText(lineX, 230, "Aber halb so wild: Es warten noch viele andere frische"_cp, dialogTextColour, keyColour);
        drawText(lineX, 250, "Galgenmännchen auf Sie! Kopf hoch!"_cp, dialogTextColour, keyColour);
        setButtonCaption("Hmm..."_cp);
        return;
    }
    const std::string result =
        c == RoundEnd::TimeUp
            ? std::string("Aber Sie haben es mit "_cp) + points + std::string(" Punkten in den Highscore geschafft!"_cp)
            : std::string("Sie haben es mit "_cp) + points + std::string(" Punkten sogar in den Highscore geschafft!"_cp);
    drawText(lineX, 210, result, dialogTextColour, keyColour);
    // Once the name is confirmed it is stored; later keys must not change it or take the confirmation back.
    // Keys typed while the box still flies in were meant for the word just lost, not for the name.
    if (dialogChoice != 1 && arrived) {
        editText(gameState.playerName, nameLimit, "Comic_Bold");
        nameFieldOpen = true;
    }
    drawText(lineX, 230, std::string("Ihr Name: "_cp) + gameState.playerName + cursorText, dialogTextColour, keyColour);
    setButtonCaption("Nicht schlecht!"_cp);
    if (Widget* w = dialogButton()) {
        w->inactive = 1 - nameGiven;
    }
    nameGiven = gameState.playerName.find_first_not_of(' ') != std::string::npos ? 1 : 0;
    if (nameGiven == 1 && currentKey.size() == 1 && currentKey[0] == enterKey) {
        dialogChoice = 1;
    }
}

void endGame(int nextScreen) {
    startRound(1);
    buildScreen(nextScreen);
    dialogChoice = 0;
    menuChoice = 0;
    dialogOpening = 0;
    dialogClosing = 0;
    nameGiven = 0;
    qualified = false;
}

// Time up and DeathMatch lost: the game ends, with the highscore screen after a new entry.
void gameEndClick() {
    if (qualified && nameGiven != 1) {
        return;
    }
    if (newClick()) {
        startClosing();
        if (qualified) {
            insertScore(gameState.playerName, gameState.score, settings.gameMode);
            playActiveSound();
        }
        leaveAfterDialog = 1;
    } else if (dialogChoice == 1 && dialogClosing == 0) {
        if (leaveAfterDialog == 1) {
            leavingScreen = 1;
            leaveAfterDialog = 0;
        } else if (leavingScreen == 0) {
            endGame(qualified ? highscoreScreen : mainMenuScreen);
        }
    }
}

void nextWordAfter(RoundEnd c) {
    startRound(0);
    if (c == RoundEnd::SolvedTimed) {
        gameState.stage = 0;
    }
    if (c == RoundEnd::LostTimed) {
        gameState.lost = 0;
        gameState.stage = 0;
        lastClockText = timeOfDay();
        menuChoice = 0;
    }
    dialogChoice = 0;
    previousDialogChoice = 0;
}

void wordEndClick(RoundEnd c) {
    if (newClick()) {
        startClosing();
        return;
    }
    if (dialogChoice != 1 || dialogClosing != 0) {
        return;
    }
    if (c == RoundEnd::LostJustForFun) {
        endGame(mainMenuScreen);
        previousDialogChoice = 0;
        return;
    }
    nextWordAfter(c);
}

void drawTexts(RoundEnd c) {
    int titleX = 0;
    const std::string_view title = titleOf(c, titleX);
    selectFont("Comic_Bold");
    drawText(titleX, titleY, title, c == RoundEnd::LostDeathMatch ? textColour : dialogTextColour, keyColour);
    selectFont("Comic");
    for (const Line& line : linesOf(c)) {
        drawText(lineX, line.y, line.text, dialogTextColour, keyColour);
    }
}

}  // namespace

void blinkCursor() {
    ++cursorBlink;
    if (cursorBlink > cursorPeriod) {
        cursorBlink = 0;
    }
    // Assigned as a count of one character: GCC 12 warns falsely (-Wrestrict) on a literal assigned here.
    cursorText.assign(cursorBlink <= cursorShown ? 1 : 0, '|');
}

void closeDialogStep() {
    if (dialogClosing != 1) {
        return;
    }
    if (flyWidgetsOut(dialogWidgets) == lastWidgetIndex(dialogWidgets)) {
        dialogClosing = 0;
    }
}

void showRoundEndDialog() {
    nameFieldOpen = false;
    const RoundEnd c = dueDialog();
    if (c == RoundEnd::None) {
        return;
    }
    if (c == RoundEnd::TimeUp && gameState.stage < fullGallows) {
        ++gameState.stage;  // the gallows runs through its remaining pictures before the button comes
    }
    if (!endsGame(c)) {
        setButtonCaption(buttonOf(c));
    }
    fadeDialog();
    drawAnimatedPanel(dialogPanel);
    previousDialogChoice = dialogChoice;
    const bool arrived = dialogArrived();  // before this frame's flight: a key of the arriving frame came too early
    handleDialogButtons(dialogChoice);
    if (dialogPanel.fade > readableFade) {
        drawTexts(c);
        if (endsGame(c)) {
            highscorePart(c, arrived);
            gameEndClick();
        }
    }
    if (!endsGame(c)) {
        wordEndClick(c);
    }
}

bool nameEntryActive() { return nameFieldOpen && screenNumber == playScreen; }

void resetRoundEndDialog() {
    previousDialogChoice = 0;
    leaveAfterDialog = 0;
    nameGiven = 0;
    dialogTextColour = 0;
    cursorBlink = 0;
    cursorText.clear();
    nameFieldOpen = false;
    qualified = false;
}

}  // namespace noosle
