/*
 * Answers a command line that asks for something other than play, and otherwise sets up window and
 * sound, starts the game and runs frames until one no longer returns Continue. The window and the
 * sound device are registered by address before startUp, and being declared before the game they
 * outlive it.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_media.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"

int main(int argc, char** argv) {
    // The std::min skips the program name, yet with an argc of 0 it gives an empty range instead
    // of one starting past its end.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const noosle::CommandLine line = noosle::readCommandLine(arguments);
    if (line.action != noosle::CommandAction::Play) {
        return noosle::answerCommandLine(line);
    }
    noosle::SdlBackend window;
    if (!window.windowPossible()) {
        return noosle::noScreenExitCode;
    }
    noosle::setBackend(&window);
    noosle::SdlMediaDevice sound;
    noosle::setMediaDevice(&sound);
    noosle::Program game;
    // The real-window tests compare the window with exact pictures, which a swinging panel would spoil.
    const char* still = std::getenv("NOOSLE_STILL_PANELS");
    game.session.screen.panels.still = still != nullptr && std::strcmp(still, "1") == 0;
    game.session.resources.programDir = noosle::gameDataDir();
    if (!noosle::startUp(game)) {
        return noosle::noScreenExitCode;
    }
    while (noosle::runFrame(game) == noosle::FrameResult::Continue) {
    }
    return noosle::shutDown(game);
}
