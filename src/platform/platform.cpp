/*
 * Forwards the game's requests to one installed backend and turns a frame's recorded steps into a
 * presented page. The backend is kept as a plain pointer, so the host installs it first and keeps
 * it alive while calls are made. showFrame ends a frame: steps recorded since beginFrameSteps are
 * painted, or dropped when nobody can see them, and the backend gets the page with the rectangles
 * that changed.
 */
#include "platform/platform.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/media_device.h"
#include "platform/page_steps.h"

namespace noosle {

namespace {
Backend* current = nullptr;  // outlives resetPlatformFloor: installed by the host (main or a test)
}  // namespace

void setBackend(Backend* b) { current = b; }

Backend& backend() {
    if (current == nullptr) {
        std::abort();  // a frame without a backend is a programming error
    }
    return *current;
}

bool openScreen(int fullScreen) { return backend().openScreen(fullScreen != 0); }
void screenChoiceSaved(int fullScreen) { backend().screenChoiceSaved(fullScreen != 0); }

void showFrame() {
    if (MediaDevice* media = mediaDevice()) {
        media->unseen(!backend().showing());
    }
    // Without recording, steps have painted as they were asked, so no damage is known and the
    // whole page counts as changed.
    if (!recordingSteps()) {
        copyWorkToVisible();
        if (backend().showing()) {
            backend().present(visiblePage(), {PageRect{0, 0, pageWidth, pageHeight}});
        }
        return;
    }
    // Dropping was settled when the frame began; the window may have been hidden since, and then
    // the steps already kept go too.
    if (droppingSteps() || !backend().showing()) {
        dropFrameSteps();
        return;
    }
    // The steps paint over the page shown, in its own buffer: the pages trade buffers, and back again.
    copyWorkToVisible();
    const std::vector<Clip> damage = paintFrameSteps();
    copyWorkToVisible();
    std::vector<PageRect> changed;
    changed.reserve(damage.size());
    for (const Clip& c : damage) {
        // Clip ends are exclusive, so x1 = 8 and x2 = 24 give a width of 16.
        changed.push_back(PageRect{c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1});
    }
    backend().present(visiblePage(), changed);
}

bool windowShowing() { return backend().showing(); }
void textEntry(bool active, const std::string& text) { backend().textEntry(active, text); }
KeyPress pollKey() { return backend().pollKey(); }
MouseReading readMouse() { return backend().readMouse(); }
void sleepMs(int milliseconds) { backend().sleepMs(milliseconds); }
double timerSeconds() { return backend().timerSeconds(); }
TimeOfDay timeOfDay() { return backend().timeOfDay(); }
double secondsAway() { return backend().secondsAway(); }

TimeOfDay localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

std::string executableDir() {
    char buffer[PATH_MAX];
    // readlink adds no terminating null; the returned length alone bounds the path.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        return ".";
    }
    std::string path(buffer, static_cast<std::size_t>(length));
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string gameDataDir() {
#ifdef NOOSLE_DATA_DIR
    return NOOSLE_DATA_DIR;
#else
    return executableDir();
#endif
}

}  // namespace noosle
