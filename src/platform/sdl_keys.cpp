/*
 * Maps SDL's button numbers and key codes through two stateless switches; whatever they do not
 * list becomes 0 or Key::None.
 */
#include "platform/sdl_keys.h"

#include <SDL_mouse.h>

namespace noosle {

int sdlButtonBit(Uint8 button) {
    switch (button) {
    // Separate bits let held buttons combine: left and right together give 1 | 2 = 3.
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
    }
}

Key sdlKeyOf(SDL_Keycode code, bool shift) {
    switch (code) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    // Shift leaves SDL's key code at SDLK_TAB, so only the flag tells the two apart.
    case SDLK_TAB: return shift ? Key::BackTab : Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return Key::None;
    }
}

}  // namespace noosle
