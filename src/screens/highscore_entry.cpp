#include "screens/highscore_entry.h"

#include "base/frame_state.h"
#include "draw/font.h"
#include "draw/text.h"
#include "platform/player_texts.h"
#include "widgets/dialog.h"

namespace noosle {

namespace {

constexpr int lineX = 120;
constexpr int firstLineY = 210;
constexpr int lineGap = 20;
constexpr int nameLimit = 190;

// Whether the result enters the table, kept once the name is confirmed: the entry itself may push the last
// place up to the result.
void decideEntry(bool qualifies) {
    if (dialogState.choice != 1) {
        setNameWanted(qualifies);
    }
}

// Once the name is confirmed it is stored; later keys must not change it or take the confirmation back.
// Keys typed while the box still flies in were meant for the word just lost, not for the name.
void editPlayerName(GameState& game, const Fonts& fonts, ClickSounds clicks, const KeyPress& key, bool arrived) {
    if (dialogState.choice != 1 && arrived) {
        editName(game.playerName, key, nameLimit, fonts.bold, clicks);
    }
}

void drawEntry(const GameState& game, const Font& font, const HighscoreLines& shown) {
    int y = firstLineY;
    for (const std::string& line : shown.lines) {
        drawText(font, lineX, y, line, dialogState.textColour, keyColour);
        y += lineGap;
    }
    if (dialogState.nameWanted) {
        drawText(font, lineX, y, filled(shownText(Text::highscoreName), {game.playerName + dialogState.cursorText}),
                 dialogState.textColour, keyColour);
    }
}

// The button follows whether a name was given a frame late: the name as it stood before this frame's key.
void updateNameButton(const GameState& game) {
    setDialogInactive(dialogState.nameGiven == 0);
    setNameGiven(game.playerName.find_first_not_of(' ') != std::string::npos);
}

// Enter confirms a given name as a click on the button does.
void confirmNameOnEnter(const KeyPress& key) {
    if (dialogState.nameGiven == 1 && key.key == Key::Enter) {
        clickDialogButton();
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

void runHighscoreEntry(GameState& game, bool qualifies, const Fonts& fonts, ClickSounds clicks, const KeyPress& key,
                       bool timeUp, bool arrived) {
    decideEntry(qualifies);
    const HighscoreLines shown = highscoreLines(dialogState.nameWanted, game.score, timeUp);
    setDialogCaption(shown.caption);
    if (dialogState.nameWanted) {
        editPlayerName(game, fonts, clicks, key, arrived);
    }
    drawEntry(game, fonts.regular, shown);
    if (dialogState.nameWanted) {
        updateNameButton(game);
        confirmNameOnEnter(key);
    }
}

}  // namespace noosle
