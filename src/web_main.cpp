// The game in a browser: the same start-up, frame and shutdown as on the desktop, the frames called by the
// browser (requestAnimationFrame) instead of a loop. Ending the game brings back its main menu.
#include <emscripten/emscripten.h>

#include <optional>

#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "platform/web_backend.h"
#include "platform/web_media.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"

extern "C" int noosle_page_still_panels();

namespace {

struct WebGame {
    noosle::WebBackend page;
    noosle::WebMediaDevice sound;
    std::optional<noosle::Program> program;
};

// A program as the page hosts it, started up; false when it has no screen.
bool startProgram(WebGame& web) {
    web.program.emplace();
    // The golden-picture tests compare the canvas with exact pictures, which a swinging panel would spoil.
    web.program->session.screen.panels.still = noosle_page_still_panels() != 0;
    web.program->session.resources.programDir = noosle::gameDataDir();
    return noosle::startUp(*web.program);
}

// "Beenden" cannot close a browser's tab: the game ends as on the desktop (its scores saved) and starts
// anew at its main menu.
void startAgain(WebGame& web) {
    noosle::shutDown(*web.program);
    // The game anew is a new Program; the machine under it (pages, backdrop, random sequence) starts fresh too.
    noosle::resetPlatformFloor();
    if (!startProgram(web)) {
        emscripten_cancel_main_loop();
    }
}

void frame(void* game) {
    auto* web = static_cast<WebGame*>(game);
    if (!web->page.frameDue()) {
        return;
    }
    if (noosle::runFrame(*web->program) == noosle::FrameResult::Shutdown) {
        startAgain(*web);
    }
}

}  // namespace

int main() {
    auto* game = new WebGame;  // lives as long as the page: the browser calls its frames after main returns
    noosle::setBackend(&game->page);
    noosle::setMediaDevice(&game->sound);
    if (!startProgram(*game)) {
        return noosle::noScreenExitCode;
    }
    emscripten_set_main_loop_arg(frame, game, 0, EM_FALSE);
    return 0;
}
