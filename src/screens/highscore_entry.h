// The highscore part of the message box that ends a game: whether the result enters its table, the name
// typed into the box, what the box shows, and Enter confirming the name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/key_press.h"
#include "rules/game.h"
#include "sound/media.h"

namespace noosle {

// What the box shows below its own text for a result: lines 20 pixels apart, and the button's caption.
struct HighscoreLines {
    std::vector<std::string> lines;
    std::string_view caption;
};
// A result that enters the table is told with its points (after the clock ran out, as a consolation); one
// that does not is consoled. The name line follows an entering result.
HighscoreLines highscoreLines(bool entering, int points, bool timeUp);

// One frame of the highscore part, under the box's text. The update: entered, the result holds its place in its
// table (decided once a game by the caller, which keeps the entry and its name in the table); arrived, the box
// stood at home before this frame's flight. The draw: timeUp, the clock ended the game.
struct Fonts;
struct ScreenState;
struct DialogState;
void updateHighscoreEntry(ScreenState& screen, Game& game, bool entered, const Fonts& fonts, ClickSounds clicks,
                          const KeyPress& key, bool arrived);
void drawHighscoreEntry(const DialogState& dialog, const Game& game, const Fonts& fonts, bool timeUp);

}  // namespace noosle
