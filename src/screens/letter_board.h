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
    // How the button shows in this frame, as its update found it: a letter clicked or typed shows as taken
    // (and a press as held) from the next frame, while the gallows and the word show it at once; the pointer
    // and the focus as the update read them, none while the word was over.
    bool shownOpen = true;
    int shownPressed = 0;
    bool shownLit = false;
    bool shownFocused = false;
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
void drawLetterBoard(const LetterBoard& board, PanelShapes& shapes, const Resources& resources, const Looks& looks);

}  // namespace noosle
