// The floor under the game's CPU figures: a bare SDL2 window that copies a whole 640 x 480 page into its
// surface and sends it every 15 ms, as a game drawing and sending whole frames at the game's speed would at
// the least. With --idle it only wakes every 15 ms and reads its events, sending nothing: what any program
// keeping the game's pace costs before it draws a pixel. scripts/measure.sh runs both beside the game in the
// same session. Ends on the window's close.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int pageWidth = 640;
constexpr int pageHeight = 480;
constexpr Uint32 frameMs = 15;

}  // namespace

int main(int argc, char** argv) {
    const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    // As the game does: the window's surface in shared memory, without a GL context behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "noosle_sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Noosle floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pageWidth,
                                          pageHeight, 0);
    if (window == nullptr) {
        std::fprintf(stderr, "noosle_sdl_floor: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    std::vector<std::uint32_t> page(static_cast<std::size_t>(pageWidth) * pageHeight);
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            page[static_cast<std::size_t>(y) * pageWidth + x] = static_cast<std::uint32_t>((x ^ y) * 0x010101);
        }
    }
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_Surface* surface = idle ? nullptr : SDL_GetWindowSurface(window);
        if (surface != nullptr && surface->w >= pageWidth && surface->h >= pageHeight) {
            SDL_LockSurface(surface);
            for (int y = 0; y < pageHeight; ++y) {
                std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                            &page[static_cast<std::size_t>(y) * pageWidth], pageWidth * sizeof(std::uint32_t));
            }
            SDL_UnlockSurface(surface);
            SDL_UpdateWindowSurface(window);
        }
        SDL_Delay(frameMs);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
