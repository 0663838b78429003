// SDL's keys and mouse buttons as the game takes them.
#pragma once

#include <SDL_keycode.h>
#include <SDL_stdinc.h>

#include "platform/key_press.h"

namespace noosle {

// The mouse button's bit of MouseReading::buttons; 0 for a button the game does not use.
int sdlButtonBit(Uint8 button);

// The keys that mean something beyond the character they type; characters come as text input.
Key sdlKeyOf(SDL_Keycode code, bool shift);

}  // namespace noosle
