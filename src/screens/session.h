// What the screens work on, one object owned by the shell and handed to the current screen each frame.
// Each part belongs to the floor that defines its type; a screen passes on only the parts a call needs.
#pragma once

#include <optional>
#include <string>

#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "files/player_files.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/file_dialog_wait.h"
#include "screens/letter_board.h"
#include "sound/media.h"
#include "widgets/focus.h"
#include "widgets/screen_state.h"

namespace noosle {

// What a frame decided beyond itself: a move that deals or draws anew (a new game, the next word, a joker), a
// word file chosen, the screen to enter, the box put away, choices taken back. The update sets it and the
// frame does it once it is drawn (followUp), so that the frame shows the screen, the game and the box as
// they stood when the choice was made.
struct FollowUp {
    std::optional<Move> move;
    std::optional<std::string> wordFile;
    std::optional<ScreenId> enter;
    bool dismissBox = false;      // the game ended from the box
    bool clearBoxChoice = false;  // the box's click was acted on
    bool clearMenuChoice = false;
};

struct Session {
    FrameInput input;  // this frame's pointer and key, read by the shell before the screen runs
    Looks looks;       // the fades and the title's height, stepped by the shell, drawn by the screens
    KeyboardFocus focus;  // the widget Tab and the arrows rest on
    bool shutdownRequested = false;  // "Ja" on the quit screen: the program ends without showing the frame
    Resources resources;  // the pictures and fonts, loaded at start-up, destroyed at shutdown
    FileDialogWait fileDialog;  // the desktop's file dialog an option screen waits for
    PlayerFiles files;  // what the player's files hold (files/)
    Game game;          // the game in progress, one value changed by moves (rules/)
    ScreenState screen;  // the screen standing: its widgets, flights, menu choice, panels and message box
    LetterBoard board;   // the play screen's 26 letter buttons
    FollowUp next;       // what this frame's update decided for after its drawing
};

// The click effects as the player has switched them.
inline ClickSounds clickSounds(const Session& session) {
    return {session.resources.programDir, session.files.settings.effectsOn};
}

// Builds a screen; its texts fade in anew and nothing is focused.
void enterScreen(Session& session, ScreenId screen);
// A new game as the settings choose it: their mode and time limit, the word file's lists.
NewGame newGameOf(const PlayerFiles& files);
// Does what the frame's update decided for after its drawing, in the order of a choice's consequences: the
// move, the word file, the new screen, the box, the choices.
void followUp(Session& session);

}  // namespace noosle
