#include "base/resources.h"
#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_media.h"
#include "shell/main_loop.h"

int main() {
    noosle::programDir = noosle::executableDir();
    noosle::SdlBackend window;
    noosle::setBackend(&window);
    noosle::SdlMediaDevice sound;
    noosle::setMediaDevice(&sound);
    noosle::startUp();
    while (noosle::runFrame() == noosle::FrameResult::Continue) {
    }
    return noosle::shutDown();
}
