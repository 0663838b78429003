#include <cstdlib>
#include <cstring>

#include "base/resources.h"
#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_media.h"
#include "shell/main_loop.h"
#include "widgets/panel.h"

int main() {
    noosle::programDir = noosle::gameDataDir();
    // The real-window tests compare the window with exact pictures, which a swinging panel would spoil.
    const char* still = std::getenv("NOOSLE_STILL_PANELS");
    noosle::panelsStill = still != nullptr && std::strcmp(still, "1") == 0;
    noosle::SdlBackend window;
    noosle::setBackend(&window);
    noosle::SdlMediaDevice sound;
    noosle::setMediaDevice(&sound);
    noosle::startUp();
    while (noosle::runFrame() == noosle::FrameResult::Continue) {
    }
    return noosle::shutDown();
}
