// The pixels an X server shows for an SDL window, kept apart from gtest, whose names X11's macros break.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace noosle {

// False where the window is not on an X server (or X11 was not found at build time).
bool readX11Window(SDL_Window* window, int width, int height, std::vector<std::uint32_t>& rgb);

}  // namespace noosle
