#include "screens/highscore_entry.h"

#include "draw/frame_state.h"
#include "draw/font.h"
#include "draw/text.h"
#include "platform/player_texts.h"
#include "widgets/dialog.h"
#include "widgets/screen_state.h"

namespace noosle {

namespace {

constexpr int lineX = 120;
constexpr int firstLineY = 210;
constexpr int lineGap = 20;
constexpr int nameLimit = 190;

// Whether the result entered the table, kept once the name is confirmed.
void decideEntry(DialogState& dialog, bool entered) {
    if (dialog.choice != boxButton) {
        setNameWanted(dialog, entered);
    }
}

// Once the name is confirmed it is stored; later keys must not change it or take the confirmation back.
// Keys typed while the box still flies in were meant for the word just lost, not for the name.
void editPlayerName(DialogState& dialog, Game& game, const Fonts& fonts, ClickSounds clicks, const KeyPress& key,
                    bool arrived) {
    if (dialog.choice != boxButton && arrived) {
        editName(dialog, game.playerName, key, nameLimit, fonts.bold, clicks);
    }
}

void drawEntry(const DialogState& dialog, const Game& game, const Font& font, const HighscoreLines& shown) {
    int y = firstLineY;
    for (const std::string& line : shown.lines) {
        drawText(font, lineX, y, line, dialog.textColour, keyColour);
        y += lineGap;
    }
    if (dialog.nameWanted) {
        drawText(font, lineX, y, filled(shownText(Text::highscoreName), {game.playerName + dialog.cursorText}),
                 dialog.textColour, keyColour);
    }
}

// The button follows whether a name was given a frame late: the name as it stood before this frame's key.
void updateNameButton(ScreenState& screen, const Game& game) {
    setDialogInactive(screen, screen.dialog.nameGiven == 0);
    setNameGiven(screen.dialog, game.playerName.find_first_not_of(' ') != std::string::npos);
}

// Enter confirms a given name as a click on the button does.
void confirmNameOnEnter(DialogState& dialog, const KeyPress& key) {
    if (dialog.nameGiven == 1 && key.key == Key::Enter) {
        clickDialogButton(dialog);
    }
}

}  // namespace

HighscoreLines highscoreLines(bool entering, int points, bool timeUp) {
    if (!entering) {
        return {{std::string(shownText(Text::highscoreMissed1)), std::string(shownText(Text::highscoreMissed2)),
                 std::string(shownText(Text::highscoreMissed3))},
                shownText(Text::highscoreMissedButton)};
    }
    return {{shownCount(timeUp ? Text::highscoreEnteredTimeUp : Text::highscoreEntered, points)},
            shownText(Text::highscoreEnteredButton)};
}

void updateHighscoreEntry(ScreenState& screen, Game& game, bool entered, const Fonts& fonts, ClickSounds clicks,
                          const KeyPress& key, bool arrived) {
    DialogState& dialog = screen.dialog;
    decideEntry(dialog, entered);
    // The box's buttons have taken what they show in this frame: the caption shows from the next. It is the
    // same whether the clock ended the game or not.
    setDialogCaption(screen, highscoreLines(dialog.nameWanted, game.score, false).caption);
    if (dialog.nameWanted) {
        editPlayerName(dialog, game, fonts, clicks, key, arrived);
        updateNameButton(screen, game);
        confirmNameOnEnter(dialog, key);
    }
}

void drawHighscoreEntry(const DialogState& dialog, const Game& game, const Fonts& fonts, bool timeUp) {
    drawEntry(dialog, game, fonts.regular, highscoreLines(dialog.nameWanted, game.score, timeUp));
}

}  // namespace noosle
