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
#include "rules/round_setup.h"
#include "screens/highscore_entry.h"
#include "screens/round.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

enum class RoundEnd { None, Solved, SolvedTimed, TimeUp, LostJustForFun, LostDeathMatch, LostTimed };

constexpr int readableFade = 40;

constexpr int lineX = 120;
constexpr int titleY = 120;

struct Line {
    int y;
    std::string text;
};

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

void endGame(int nextScreen) {
    startRound(1);
    buildScreen(nextScreen);
    dismissDialog();
    clearMenuChoice();
}

// Time up and DeathMatch lost: the game ends, with the highscore screen after a new entry.
void gameEndClick() {
    if (dialogState.nameWanted && dialogState.nameGiven != 1) {
        return;
    }
    if (dialogClicked()) {
        startClosingDialog();
        if (dialogState.nameWanted) {
            insertScore(gameState.playerName, gameState.score, settings.gameMode);
            playActiveSound();
        }
        leaveAfterClosing();
    } else if (dialogState.choice == 1 && dialogState.closing == 0) {
        if (takeLeaveAfterClose()) {
            startFlyOut();
        } else if (leavingScreen == 0) {
            endGame(dialogState.nameWanted ? highscoreScreen : mainMenuScreen);
        }
    }
}

void nextWordAfter(RoundEnd c) {
    startNextWord(settings.gameMode);
    if (c == RoundEnd::LostTimed) {
        holdClock(timeOfDay());
        clearMenuChoice();
    }
    clearDialogChoice();
}

void wordEndClick(RoundEnd c) {
    if (dialogClicked()) {
        startClosingDialog();
        return;
    }
    if (dialogState.choice != 1 || dialogState.closing != 0) {
        return;
    }
    if (c == RoundEnd::LostJustForFun) {
        endGame(mainMenuScreen);
        return;
    }
    nextWordAfter(c);
}

void drawTexts(RoundEnd c) {
    int titleX = 0;
    const std::string_view title = titleOf(c, titleX);
    selectFont("Comic_Bold");
    drawText(titleX, titleY, title, c == RoundEnd::LostDeathMatch ? textColour : dialogState.textColour, keyColour);
    selectFont("Comic");
    for (const Line& line : linesOf(c)) {
        drawText(lineX, line.y, line.text, dialogState.textColour, keyColour);
    }
}

}  // namespace

void showRoundEndDialog() {
    closeNameField();
    const RoundEnd c = dueDialog();
    if (c == RoundEnd::None) {
        return;
    }
    if (c == RoundEnd::TimeUp) {
        gameState = timeUpFrame(gameState);
    }
    if (!endsGame(c)) {
        setDialogCaption(buttonOf(c));
    }
    fadeDialog();
    drawDialogPanel();
    const bool arrived = dialogArrived();  // before this frame's flight: a key of the arriving frame came too early
    runDialogButtons();
    if (dialogState.panel.fade > readableFade) {
        drawTexts(c);
        if (endsGame(c)) {
            runHighscoreEntry(c == RoundEnd::TimeUp, arrived);
            gameEndClick();
        }
    }
    if (!endsGame(c)) {
        wordEndClick(c);
    }
}

bool nameEntryActive() { return dialogState.nameFieldOpen && screenNumber == playScreen; }

}  // namespace noosle
