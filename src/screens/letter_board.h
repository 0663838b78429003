// The 26 letter buttons and the state of the game in progress.
#pragma once

#include <array>
#include <string>

#include "base/frame_state.h"
#include "rules/game_state.h"
#include "sound/media.h"

namespace noosle {

struct LetterButton {
    int x = 0;
    int y = 0;
    std::string caption;
    int pressed = 0;
    int available = 0;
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
void handleLetterBoard(LetterBoard& board, GameState& game, PanelShapes& shapes, const Resources& resources,
                       ClickSounds clicks, FrameInput& input, const KeyboardFocus& focus, const Looks& looks);

}  // namespace noosle
