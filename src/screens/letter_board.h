// The 26 letter buttons: where they stand and whether one is held. Which letters can still be guessed is the
// game's (rules/game.h).
#pragma once

#include <array>
#include <string>

#include "draw/frame_state.h"
#include "rules/game.h"
#include "sound/media.h"

namespace noosle {

struct LetterButton {
    int x = 0;
    int y = 0;
    char letter = 0;  // A..Z
    std::string caption;
    int pressed = 0;
    // How the button shows in this frame: as it stood before this frame's click or key, whose letter shows as
    // taken (and whose press shows) from the next frame. The gallows and the word show it at once.
    bool shownOpen = true;
    int shownPressed = 0;
};

constexpr int letterCount = 26;
// Button 0 is A, button 25 Z.
using LetterBoard = std::array<LetterButton, letterCount>;

// The pointer lies over the button's face (its hover area, the same for clicks and the keyboard focus).
bool letterHovered(const PointerState& pointer, const LetterButton& b);

void buildLetterBoard(LetterBoard& board);
struct KeyboardFocus;
struct Resources;
struct PanelShapes;
// The frame's two steps of the board: the update takes presses, releases and typed letters as guesses by the
// geometry the buttons are drawn with; the draw shows the buttons.
void updateLetterBoard(LetterBoard& board, Game& game, ClickSounds clicks, FrameInput& input,
                       const KeyboardFocus& focus);
void drawLetterBoard(const LetterBoard& board, const Game& game, PanelShapes& shapes, const Resources& resources,
                     const FrameInput& input, const KeyboardFocus& focus, const Looks& looks);

}  // namespace noosle
