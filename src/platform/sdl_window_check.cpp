/*
 * Tells whether SDL's video driver puts up a window a player can see, and words the message for
 * when there is none. Both functions read SDL_VIDEODRIVER, and an empty variable counts as unset
 * throughout.
 */
#include "platform/sdl_window_check.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/player_texts.h"

namespace noosle {

namespace {

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

std::string shown(const char* value) {
    return isSet(value) ? filled(utf8Text(Text::errorVariableValue), {value})
                        : std::string(utf8Text(Text::errorVariableUnset));
}

}  // namespace

bool videoDriverShowsWindow() {
    // A driver chosen by the player is accepted before its name is looked at, so even "dummy"
    // passes when asked for.
    if (isSet(std::getenv("SDL_VIDEODRIVER"))) {
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL has no current driver until its video part is started, and that counts as no window.
    if (driver == nullptr) {
        return false;
    }
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy" && name != "evdev";
}

void reportNoWindow(bool sdlErrorTells) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string tried = isSet(chosen) ? filled(utf8Text(Text::errorNoWindowDriverChosen), {chosen})
                                            : std::string(utf8Text(Text::errorNoWindowDriversTried));
    // SDL_GetError gives the latest message, so the caller decides whether it still concerns the
    // display.
    const std::string said = sdlErrorTells ? filled(utf8Text(Text::errorNoWindowSdlSays), {SDL_GetError()})
                                           : std::string();
    std::fputs(filled(utf8Text(Text::errorNoWindow),
                      {tried, said, shown(std::getenv("DISPLAY")), shown(std::getenv("WAYLAND_DISPLAY"))})
                   .c_str(),
               stderr);
}

}  // namespace noosle
