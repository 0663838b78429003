#include "platform/sdl_window_check.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace noosle {

namespace {

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string shown(const char* value) { return isSet(value) ? "\"" + std::string(value) + "\"" : "nicht gesetzt"; }

}  // namespace

bool videoDriverShowsWindow() {
    if (isSet(std::getenv("SDL_VIDEODRIVER"))) {
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return false;
    }
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

void reportNoWindow(bool sdlErrorTells) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string tried = isSet(chosen) ? "den Videotreiber \"" + std::string(chosen) + "\" aus SDL_VIDEODRIVER"
                                            : std::string("X11, Wayland und KMSDRM");
    const std::string said = sdlErrorTells ? std::string("; SDL meldet: ") + SDL_GetError() : std::string();
    std::fprintf(stderr,
                 "Noosle: Es ließ sich kein Fenster öffnen (versucht: %s%s) – bitte prüfen Sie, ob DISPLAY "
                 "(jetzt %s) auf einen laufenden X-Server oder WAYLAND_DISPLAY (jetzt %s) auf einen laufenden "
                 "Wayland-Compositor zeigt.\n",
                 tried.c_str(), said.c_str(), shown(std::getenv("DISPLAY")).c_str(),
                 shown(std::getenv("WAYLAND_DISPLAY")).c_str());
}

}  // namespace noosle
