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
constexpr unsigned firstRandomState = 1;
unsigned randomState = firstRandomState;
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
    if (!recordingSteps()) {
        copyWorkToVisible();
        if (backend().showing()) {
            backend().present(visiblePage(), {PageRect{0, 0, pageWidth, pageHeight}});
        }
        return;
    }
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

// The classic 15-bit linear congruential generator: seeds give the same sequence on every machine,
// which keeps seeded games in tests repeatable.
void seedRandom(unsigned seed) { randomState = seed; }
void resetRandom() { randomState = firstRandomState; }

unsigned seedFromClock(double seconds) {
    constexpr double microsecondsPerSecond = 1e6;
    constexpr unsigned spread = 2654435761u;  // Knuth's multiplicative hash: neighbours land far apart
    const double reading = std::max(seconds, 0.0);
    const double whole = std::floor(reading);
    const auto micros = static_cast<unsigned>((reading - whole) * microsecondsPerSecond);
    constexpr double seedRange = 4294967296.0;
    return static_cast<unsigned>(std::fmod(whole, seedRange)) + micros * spread;
}

int random15() {
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>((randomState / 65536u) % 32768u);
}

double randomUnit() { return random15() / 32768.0; }

int randomChoice(int n) { return static_cast<int>(randomUnit() * n) + 1; }

// Rejection keeps every result equally likely: a plain remainder would favour the small ones.
int randomBelow(int n) {
    constexpr long oneDraw = 32768;
    const bool wide = n > oneDraw;
    const long range = wide ? oneDraw * oneDraw : oneDraw;
    const long limit = range - range % n;
    long value = 0;
    do {
        value = wide ? (static_cast<long>(random15()) << 15) | random15() : random15();
    } while (value >= limit);
    return static_cast<int>(value % n);
}

std::string executableDir() {
    char buffer[PATH_MAX];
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
