#include "screens/round_end_dialog.h"

#include <string_view>
#include <vector>

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "files/highscores.h"
#include "files/settings.h"
#include "platform/platform.h"
#include "platform/player_texts.h"
#include "rules/moves.h"
#include "screens/highscore_entry.h"
#include "screens/round.h"
#include "screens/session.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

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

// The box that tells the game's ending: the game decides how the word ended and what follows, the box's words
// also say whether the clock was running.
RoundEnd dueDialog(const Game& game) {
    const Ending e = ending(game);
    switch (e.end) {
    case WordEnd::Solved: return game.mode.timed() ? RoundEnd::SolvedTimed : RoundEnd::Solved;
    case WordEnd::TimeUp: return RoundEnd::TimeUp;
    case WordEnd::Lost:
        switch (e.after) {
        case AfterWord::NextWord: return RoundEnd::LostTimed;
        case AfterWord::GameOver: return RoundEnd::LostJustForFun;
        case AfterWord::GameOverForTable: return RoundEnd::LostDeathMatch;
        }
        break;
    case WordEnd::None: break;
    }
    return RoundEnd::None;
}

bool endsGame(RoundEnd c) { return c == RoundEnd::TimeUp || c == RoundEnd::LostDeathMatch; }

std::string wordWas(const std::string& word) { return filled(shownText(Text::roundWordWas), {word}); }

std::string line(Text key) { return std::string(shownText(key)); }

// Each title stands at its own x, as the box has always placed them; none is centred.
struct Title {
    Text text;
    int x;
};

Title titleOf(RoundEnd c) {
    switch (c) {
    case RoundEnd::Solved: return {Text::roundSolvedTitle, 205};
    case RoundEnd::SolvedTimed: return {Text::roundSolvedTimedTitle, 205};
    case RoundEnd::TimeUp: return {Text::roundTimeUpTitle, 205};
    case RoundEnd::LostJustForFun: return {Text::roundLostTitle, 230};
    case RoundEnd::LostDeathMatch: return {Text::roundLostDeathMatchTitle, 275};
    case RoundEnd::LostTimed: return {Text::roundLostTimedTitle, 265};
    case RoundEnd::None: break;
    }
    return {Text::roundSolvedTitle, 0};
}

std::vector<Line> linesOf(RoundEnd c, const std::string& word) {
    switch (c) {
    case RoundEnd::Solved:
        return {{180, line(Text::roundSolved1)},
                {200, line(Text::roundSolved2)},
                {220, line(Text::roundSolvedGoOn1)},
                {240, line(Text::roundSolvedGoOn2)}};
    case RoundEnd::SolvedTimed:
        return {{180, line(Text::roundSolved1)},
                {200, line(Text::roundSolved2)},
                {220, line(Text::roundSolvedTimedGoOn1)},
                {240, line(Text::roundSolvedTimedGoOn2)}};
    case RoundEnd::TimeUp: return {{170, line(Text::roundTimeUp1)}, {190, line(Text::roundTimeUp2)}};
    case RoundEnd::LostJustForFun:
        return {{180, line(Text::roundLost1)},
                {200, line(Text::roundLost2)},
                {220, wordWas(word)},
                {240, line(Text::roundLost3)}};
    case RoundEnd::LostDeathMatch: return {{170, line(Text::roundLostDeathMatch1)}, {190, wordWas(word)}};
    case RoundEnd::LostTimed:
        return {{180, line(Text::roundLostTimed1)},
                {200, line(Text::roundLostTimed2)},
                {220, wordWas(word)},
                {240, line(Text::roundLostTimed3)}};
    case RoundEnd::None: break;
    }
    return {};
}

std::string_view buttonOf(RoundEnd c) {
    switch (c) {
    case RoundEnd::Solved: return shownText(Text::roundSolvedButton);
    case RoundEnd::SolvedTimed: return shownText(Text::roundSolvedTimedButton);
    case RoundEnd::LostJustForFun:
    case RoundEnd::LostTimed: return shownText(Text::roundLostButton);
    default: return {};
    }
}

// The game is over once the frame has shown the box's click: a new one stands ready for the next start.
void endGame(Session& session, ScreenId nextScreen) {
    session.next.move = newGameOf(session.files);
    session.next.enter = nextScreen;
    session.next.dismissBox = true;
    session.next.clearMenuChoice = true;
}

// Time up and DeathMatch lost: the game ends, with the highscore screen after a new entry.
void gameEndClick(Session& session) {
    ScreenState& screen = session.screen;
    DialogState& dialog = screen.dialog;
    PlayerFiles& files = session.files;
    if (dialog.nameWanted && dialog.nameGiven != 1) {
        return;
    }
    if (dialogClicked(dialog)) {
        startClosingDialog(dialog);
        if (dialog.nameWanted) {
            releaseHeldScore(files.scores, files.folder);
            playActiveSound(clickSounds(session));
        }
        leaveAfterClosing(dialog);
    } else if (dialog.choice == boxButton && dialog.closing == 0) {
        if (takeLeaveAfterClose(dialog)) {
            startFlyOut(screen);
        } else if (!screen.leaving) {
            endGame(session, dialog.nameWanted ? ScreenId::Highscore : ScreenId::MainMenu);
        }
    }
}

// The name the table gives the result: as typed so far, or the neutral one while only blanks are typed.
std::string tableName(const std::string& typed) {
    return typed.find_first_not_of(' ') != std::string::npos ? typed : std::string(shownText(Text::highscoreNoName));
}

// A result that enters its table is placed there and saved as soon as the box says so, and every change of
// the name is saved as it is typed: no way the program ends, not even a crash, can lose it then. Decided once
// a game; the table the file holds now decides, with what other games wrote into it meanwhile.
bool enterResult(Session& session) {
    PlayerFiles& files = session.files;
    const Game& game = session.game;
    if (session.screen.dialog.nameWanted) {
        return true;
    }
    return entersTable(files.scores.tables, game.score, game.mode.number) &&
           holdScore(files.scores, files.folder, tableName(game.playerName), game.score, game.mode.number);
}

void keepTypedName(Session& session) {
    PlayerFiles& files = session.files;
    if (holdsScore(files.scores)) {
        renameHeldScore(files.scores, files.folder, tableName(session.game.playerName));
    }
}

// The next word is dealt once the frame has shown the box's click; the clock's second is read now.
void nextWordAfter(Session& session, RoundEnd c) {
    session.next.move = NextWord{&session.files.words, timeOfDay()};
    session.next.clearMenuChoice = c == RoundEnd::LostTimed;
    session.next.clearBoxChoice = true;
}

void wordEndClick(Session& session, RoundEnd c) {
    DialogState& dialog = session.screen.dialog;
    if (dialogClicked(dialog)) {
        startClosingDialog(dialog);
        return;
    }
    if (dialog.choice != boxButton || dialog.closing != 0) {
        return;
    }
    if (c == RoundEnd::LostJustForFun) {
        endGame(session, ScreenId::MainMenu);
        return;
    }
    nextWordAfter(session, c);
}

void drawTexts(const DialogState& dialog, const Fonts& fonts, const Looks& looks, RoundEnd c,
               const std::string& word) {
    const Title title = titleOf(c);
    drawText(fonts.bold, title.x, titleY, shownText(title.text),
             c == RoundEnd::LostDeathMatch ? looks.textColour() : dialog.textColour, keyColour);
    for (const Line& line : linesOf(c, word)) {
        drawText(fonts.regular, lineX, line.y, line.text, dialog.textColour, keyColour);
    }
}

}  // namespace

void updateRoundEndDialog(Session& session) {
    Game& game = session.game;
    ScreenState& screen = session.screen;
    closeNameField(screen.dialog);
    const RoundEnd c = dueDialog(game);
    if (c == RoundEnd::None) {
        return;
    }
    apply(game, RunOutGallows{});
    if (!endsGame(c)) {
        setDialogCaption(screen, buttonOf(c));
    }
    fadeDialog(screen);
    animateDialogPanel(screen);
    // Before this frame's flight: a key of the arriving frame came too early.
    const bool arrived = dialogArrived(screen);
    updateBoxButtons(screen, clickSounds(session), session.input, session.focus);
    if (screen.dialog.panel.fade > readableFade && endsGame(c)) {
        const bool entered = enterResult(session);
        updateHighscoreEntry(screen, game, entered, session.resources.fonts, clickSounds(session),
                             session.input.key(), arrived);
        keepTypedName(session);
        gameEndClick(session);
    }
    if (!endsGame(c)) {
        wordEndClick(session, c);
    }
}

void drawRoundEndDialog(const Session& session, PanelPainting& painting) {
    const Resources& resources = session.resources;
    const ScreenState& screen = session.screen;
    const RoundEnd c = dueDialog(session.game);
    if (c == RoundEnd::None) {
        return;
    }
    drawDialogPanel(screen, painting, session.looks.textLevel());
    drawDialogButtons(screen, painting, resources, session.looks.textColour());
    if (screen.dialog.panel.fade > readableFade) {
        drawTexts(screen.dialog, resources.fonts, session.looks, c, session.game.word);
        if (endsGame(c)) {
            drawHighscoreEntry(screen.dialog, session.game, resources.fonts, c == RoundEnd::TimeUp);
        }
    }
}

bool nameEntryActive(const ScreenState& screen) { return screen.dialog.nameFieldOpen && screen.id == ScreenId::Play; }

}  // namespace noosle
