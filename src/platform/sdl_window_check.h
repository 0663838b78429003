// When no window can be had, the game says so instead of running on where nobody can see it.
#pragma once

namespace noosle {

// False for the stand-ins SDL falls back on when no display answers (offscreen, dummy), unless the player
// asked for one through SDL_VIDEODRIVER.
bool videoDriverShowsWindow();

// One sentence on standard error: what was tried, what SDL said (where its error is about the display,
// not about a fallback driver), and what to check.
void reportNoWindow(bool sdlErrorTells);

}  // namespace noosle
