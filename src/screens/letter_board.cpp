#include "screens/letter_board.h"

#include "base/letters.h"
#include "draw/frame_state.h"
#include "draw/game_resources.h"
#include "draw/text.h"
#include "platform/page_steps.h"
#include "rules/moves.h"
#include "widgets/focus.h"
#include "widgets/menu.h"
#include "widgets/panel.h"
#include "widgets/panel_shape.h"

namespace noosle {

namespace {

constexpr int firstX = 56;
constexpr int rowStartX = 60;
constexpr int firstY = 235;
constexpr int columnGap = 40;
constexpr int rowGap = 40;
constexpr int buttonsPerRow = 7;

constexpr int shadowOffset = 5;
constexpr int shadowRight = 34;
constexpr int shadowBottom = 33;
constexpr int shadowRadius = 11;
constexpr int shadowAlpha = 30;
constexpr int hoverLeft = 5;
constexpr int hoverTop = 5;
constexpr int hoverRight = 23;
constexpr int hoverBottom = 24;
// The button picture, a rounded square, for the focus frame around it.
constexpr int pictureWidth = 28;
constexpr int pictureHeight = 29;
constexpr int pictureRadius = 9;
constexpr int captionX = 8;
constexpr int captionY = 4;

// The caption twice, one pixel apart: a poor man's bold in the regular font.
void drawCaption(const Font& font, const LetterButton& b, Colour colour) {
    const int offset = b.shownPressed;
    drawText(font, b.x + offset + captionX, b.y + offset + captionY, b.caption, colour, keyColour);
    drawText(font, b.x + offset + captionX + 1, b.y + offset + captionY, b.caption, colour, keyColour);
}

// While the round is over no letter counts as under the pointer or the focus.
WidgetInput letterInput(const FrameInput& input, const KeyboardFocus& focus, const LetterButton& b, int index,
                        bool running) {
    WidgetInput in = widgetInput(input, focus, FocusGroup::Letters, index, running && letterHovered(input.pointer(), b));
    in.lit = in.lit && running;
    in.over = in.over && running;
    return in;
}

void handleMouse(Game& game, ClickSounds clicks, LetterButton& b, const WidgetInput& in, bool running) {
    if (in.over && in.down && running) {
        b.pressed = 1;
        playPressSound(clicks);
    }
    if (in.over && b.pressed == 1 && in.up) {
        apply(game, GuessLetter{b.letter});
        playActiveSound(clicks);
    }
    if (in.up && b.pressed == 1) {
        b.pressed = 0;
        playPressSound(clicks);
    }
}

void handleKey(Game& game, ClickSounds clicks, FrameInput& input, LetterButton& b, bool running) {
    const KeyPress& key = input.key();
    if (!running || key.key != Key::Character || b.caption.size() != 1 ||
        lowerLetter(key.typed) != lowerLetter(b.caption[0])) {
        return;
    }
    // The letter is taken here: a word lost by this key opens the name entry in this very frame, and the
    // letter must not land in the name.
    input.takeKey();
    // Held with the mouse and chosen by key: the press goes with it, or the button would be chosen again
    // by the pointer alone once it is free in the next word.
    b.pressed = 0;
    if (!letterOpen(game, b.letter)) {
        playInactiveSound(clicks);
        return;
    }
    playActiveSound(clicks);
    apply(game, GuessLetter{b.letter});
}

void updateButton(LetterButton& b, Game& game, ClickSounds clicks, FrameInput& input, const KeyboardFocus& focus,
                  int index, bool running) {
    if (!letterOpen(game, b.letter)) {
        b.pressed = 0;  // taken by a joker while held: no release will come for it
    }
    const WidgetInput in = letterInput(input, focus, b, index, running);
    b.shownOpen = letterOpen(game, b.letter);
    b.shownPressed = b.pressed;
    b.shownLit = in.lit;
    b.shownFocused = in.focused && running;
    if (b.shownOpen) {
        handleMouse(game, clicks, b, in, running);
    } else if (in.over && in.down) {
        playInactiveSound(clicks);
    }
    handleKey(game, clicks, input, b, running);
}

void drawButton(const LetterButton& b, PanelShapes& shapes, const Resources& resources, const Looks& looks) {
    drawPanel(shapes, b.x + shadowOffset, b.y + shadowOffset, b.x + shadowRight, b.y + shadowBottom, shadowRadius, keyColour,
              shadowColour, shadowAlpha);
    drawPicture(b.x, b.y, resources.pictures.button, BlitMode::AlphaBlend, looks.pictureLevel());
    if (!b.shownOpen) {
        drawCaption(resources.fonts.regular, b, looks.textColour());
        drawPicture(b.x, b.y, resources.pictures.buttonInactive, BlitMode::AlphaBlend, looks.pictureLevel());
    }
    if (b.shownOpen) {
        drawCaption(resources.fonts.regular, b, b.shownLit ? hoverColour : looks.textColour());
    }
    if (b.shownFocused) {
        drawFocusFrame(b.x, b.y, pictureWidth, pictureHeight, pictureRadius);
    }
}

}  // namespace

bool letterHovered(const PointerState& pointer, const LetterButton& b) {
    return pointer.inside(b.x + hoverLeft, b.y + hoverTop, b.x + hoverRight, b.y + hoverBottom);
}

void buildLetterBoard(LetterBoard& board) {
    int x = firstX;
    int y = firstY;
    for (int i = 0; i < letterCount; ++i) {
        LetterButton& b = board[static_cast<std::size_t>(i)];
        b.x = x;
        b.y = y;
        b.letter = boardLetters[static_cast<std::size_t>(i)];
        b.caption = std::string(1, b.letter);
        x += columnGap;
        if ((i + 1) % buttonsPerRow == 0) {
            x = rowStartX;
            y += rowGap;
        }
    }
}

void updateLetterBoard(LetterBoard& board, Game& game, ClickSounds clicks, FrameInput& input,
                       const KeyboardFocus& focus) {
    // A letter that completes the word ends the round only at the frame's end test.
    const bool running = !roundOver(game);
    for (int i = 0; i < letterCount; ++i) {
        updateButton(board[static_cast<std::size_t>(i)], game, clicks, input, focus, i, running);
    }
}

void drawLetterBoard(const LetterBoard& board, PanelShapes& shapes, const Resources& resources, const Looks& looks) {
    for (const LetterButton& b : board) {
        drawButton(b, shapes, resources, looks);
    }
}

}  // namespace noosle
