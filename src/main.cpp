#include "platform/platform.h"
#include "platform/sdl_backend.h"
#include "shell/main_loop.h"
#include "shell/resources.h"

int main() {
    noosle::programDir = noosle::executableDir();
    noosle::SdlBackend window;
    noosle::setBackend(&window);
    noosle::startUp();
    while (noosle::runFrame() == noosle::FrameResult::Continue) {
    }
    return noosle::shutDown();
}
