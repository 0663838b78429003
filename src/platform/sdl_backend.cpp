#include "platform/sdl_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <optional>
#include <string_view>

#include "platform/encoding.h"
#include "platform/page_view.h"
#include "platform/regular_file.h"
#include "platform/sdl_file.h"
#include "platform/sdl_keys.h"
#include "platform/sdl_window_check.h"
#include "platform/x11_dialog.h"
#include "platform/x11_visibility.h"

// X11's, through SDL_syswm.h: here they are the typed key's names.
#undef None
#undef KeyPress

namespace noosle {

namespace {

std::atomic<bool> terminateRequested{false};  // outlives resetPlatformFloor: the window's own, like the backend

extern "C" void onTerminateSignal(int) { terminateRequested = true; }

constexpr int sliceMs = 50;
constexpr int longSleepMs = 100;
// While the window is hidden, the frames' sleeps are taken together once they owe this much.
constexpr int hiddenSleepMs = 250;

}  // namespace

bool hasSoftwareFramebuffer(const char* videoDriver) {
    if (videoDriver == nullptr) {
        return false;
    }
    const std::string_view name = videoDriver;
    return name == "x11" || name == "dummy" || name == "offscreen";
}

SdlBackend::SdlBackend() {
    std::signal(SIGTERM, onTerminateSignal);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window forward is the player's first click in the game: SDL would drop a
    // press that comes right after the window got its focus, as a window manager's click-to-focus sends it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    videoReady = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SdlBackend::~SdlBackend() {
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
}

bool SdlBackend::windowPossible() {
    if (!videoReady || !videoDriverShowsWindow()) {
        reportNoWindow(!videoReady);  // a fallback driver leaves nothing of the display in SDL's error
        return false;
    }
    return true;
}

bool SdlBackend::openScreen(bool fullScreen) {
    if (!windowPossible()) {
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const int scale = fullScreen ? 1 : desktopScale();
    window = SDL_CreateWindow("Noosle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pageWidth * scale,
                              pageHeight * scale, flags);
    if (window == nullptr && fullScreen) {
        // A full screen that cannot be had: a window is still a game.
        const int windowScale = desktopScale();
        window = SDL_CreateWindow("Noosle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pageWidth * windowScale,
                                  pageHeight * windowScale, flags & ~SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (window == nullptr) {
        reportNoWindow(true);
        return false;
    }
    // Narrower than the page, every text would lose columns; a window manager keeps this limit.
    SDL_SetWindowMinimumSize(window, pageWidth, pageHeight);
    setWindowIcon();
    chooseFramebuffer();
    if (SDL_GetWindowSurface(window) == nullptr) {
        reportNoWindow(true);
        return false;
    }
    presenter.attach(window);
    watchCovering();
    SDL_StartTextInput();
    return true;
}

// SDL2 tells neither that a window is fully covered by others nor passes X11's word for it, unless its raw
// events are asked for.
void SdlBackend::watchCovering() {
    covered = false;
    coverWindow = 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        watchVisibility(info.info.x11.display, static_cast<unsigned long>(info.info.x11.window))) {
        coverWindow = static_cast<unsigned long>(info.info.x11.window);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

// The largest whole multiple of the page that suits the desktop the window opens on.
int SdlBackend::desktopScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    return windowScaleFor(usable.w, usable.h);
}

// The page goes through the window's own surface, without a renderer: where the video driver has a software
// framebuffer (shared memory on X11) it takes the changed rectangles for a fraction of what a GPU path costs.
// A driver without one (Wayland) gets no surface at all when SDL is told to keep off the GPU, so there SDL
// keeps its own choice, a texture behind the surface.
void SdlBackend::chooseFramebuffer() {
    if (hasSoftwareFramebuffer(SDL_GetCurrentVideoDriver())) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// The task bar shows our own icon; without the file the desktop's default stays.
void SdlBackend::setWindowIcon() {
    SDL_RWops* file = openRegularRw(gameDataDir() + "/data/img/icon.bmp", largestPictureFile);
    SDL_Surface* icon = file != nullptr ? SDL_LoadBMP_RW(file, 1) : nullptr;
    if (icon == nullptr) {
        return;
    }
    SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0xFF, 0x00, 0xFF));
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::present(const Image& page, const std::vector<PageRect>& changed) {
    pumpEvents();
    if (window == nullptr || page.empty()) {
        return;
    }
    presenter.present(page, changed);
}

// SDL2 tells minimised and hidden (X11 also unmaps a window on another workspace); X11 itself tells a window
// fully covered by others, where no compositor keeps its pixels. The frame has pumped the events when it asks.
bool SdlBackend::showing() {
    return window == nullptr ||
           ((SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0 && !covered);
}

// The pointer in page pixels by the same geometry the page is drawn with; -1 in a bar or outside.
bool SdlBackend::pointerOnPage(int windowX, int windowY, int& x, int& y) const {
    if (window == nullptr) {
        return false;
    }
    int w = 0;
    int h = 0;
    int pixelsW = 0;
    int pixelsH = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    if (w <= 0 || h <= 0) {
        return false;
    }
    const PageRect view = pageViewport(pixelsW, pixelsH);
    x = pageColumnAt(view, static_cast<int>(static_cast<long long>(windowX) * pixelsW / w));
    y = pageRowAt(view, static_cast<int>(static_cast<long long>(windowY) * pixelsH / h));
    return x >= 0 && y >= 0;
}

void SdlBackend::pumpEvents() {
    if (terminateRequested.exchange(false)) {
        keys.push_back(pressedKey(Key::Close));
    }
    if (!videoReady || readWhileHidden) {
        return;
    }
    SDL_PumpEvents();
    // Nobody can type or click into a hidden window: its events are read again when a shared sleep ends,
    // which any event ends at once, rather than several times a frame.
    readWhileHidden = !showing();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        // A second click waits in the queue until the frames have read the first one's press and release.
        if (event.type == SDL_MOUSEBUTTONDOWN && releasePending) {
            break;
        }
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        handleEvent(&event);
    }
}

// A letter the fonts lack comes as its plain letter (Ł as L); a character with no form at all is no key, and
// the rest of the text still counts.
void SdlBackend::queueText(const char* utf8) {
    for (const char b : foldUtf8ToCp1252(utf8)) {
        keys.push_back(typedKey(b));
    }
}

void SdlBackend::updatePointer(int x, int y) {
    pointerX = x;
    pointerY = y;
}

void SdlBackend::handleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    switch (event.type) {
    case SDL_QUIT:
        keys.push_back(pressedKey(Key::Close));
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: keys.push_back(pressedKey(Key::Close)); break;
        case SDL_WINDOWEVENT_ENTER: pointerInside = true; break;
        case SDL_WINDOWEVENT_LEAVE: pointerInside = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; held = 0; tapLatch = 0; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: presenter.invalidate(); break;
        default: break;
        }
        break;
    case SDL_SYSWMEVENT:
        if (event.syswm.msg != nullptr && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
            if (const std::optional<bool> now = fullyCoveredBy(&event.syswm.msg->msg.x11.event, coverWindow)) {
                covered = *now;  // seen again, the window is exposed and sent whole
            }
        }
        break;
    case SDL_KEYDOWN: {
        if (const Key key = sdlKeyOf(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0); key != Key::None) {
            keys.push_back(pressedKey(key));
        }
        break;
    }
    case SDL_TEXTINPUT:
        queueText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        pointerInside = true;
        updatePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN: {
        const int bit = sdlButtonBit(event.button.button);
        held |= bit;
        deliveredHeld &= ~bit;
        updatePointer(event.button.x, event.button.y);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        const int bit = sdlButtonBit(event.button.button);
        held &= ~bit;
        if ((deliveredHeld & bit) == 0) {
            tapLatch |= bit;  // a tap: the press must still reach one frame
        }
        updatePointer(event.button.x, event.button.y);
        releasePending = true;
        releaseX = pointerX;
        releaseY = pointerY;
        break;
    }
    default:
        break;
    }
}

KeyPress SdlBackend::pollKey() {
    pumpEvents();
    if (keys.empty()) {
        return {};
    }
    const KeyPress key = keys.front();
    keys.pop_front();
    return key;
}

bool SdlBackend::keyWaiting() {
    pumpEvents();
    return !keys.empty();
}

MouseReading SdlBackend::readMouse() {
    pumpEvents();
    int windowX = pointerX;
    int windowY = pointerY;
    const bool releasing = releasePending;
    if (releasePending) {
        windowX = releaseX;
        windowY = releaseY;
        // A tap's press is read now and its release in the next frame, at the same place.
        releasePending = tapLatch != 0;
    }
    // A press and its release count without the focus: the window may be told that it has it only after the
    // click that gave it, or never (without a window manager). Only the hover waits for the focus.
    const bool clicking = held != 0 || tapLatch != 0 || releasing;
    int x = -1;
    int y = -1;
    if ((!focused && !clicking) || !pointerInside || !pointerOnPage(windowX, windowY, x, y)) {
        tapLatch = 0;
        releasePending = false;
        return MouseReading{};
    }
    const int buttons = held | tapLatch;
    deliveredHeld |= buttons;
    tapLatch = 0;
    return MouseReading{x, y, 0, buttons};
}

// While nobody sees the window, its frames only run the game's logic, which costs less than waking up for
// each of them: the sleeps are owed and taken together, every frame still runs and as many a second. A wait
// for the window's events ends a shared sleep at once when the window shows again.
void SdlBackend::sleepMs(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    if (milliseconds < longSleepMs && !showing()) {
        owedSleepMs += milliseconds;
        if (owedSleepMs >= hiddenSleepMs) {
            const Uint32 start = SDL_GetTicks();
            SDL_WaitEventTimeout(nullptr, owedSleepMs);
            readWhileHidden = false;
            const int slept = static_cast<int>(SDL_GetTicks() - start);
            if (slept < owedSleepMs && !showing()) {
                SDL_Delay(static_cast<Uint32>(owedSleepMs - slept));  // woken by an event that did not show it
            }
            owedSleepMs = 0;
        }
        return;
    }
    owedSleepMs = 0;
    readWhileHidden = false;
    if (milliseconds < longSleepMs) {
        SDL_Delay(static_cast<Uint32>(milliseconds));
        return;
    }
    for (int left = milliseconds; left > 0; left -= sliceMs) {
        SDL_Delay(static_cast<Uint32>(std::min(left, sliceMs)));
        readWhileHidden = false;
        if (keyWaiting()) {
            return;  // the key stays queued for the next frame
        }
    }
}

double SdlBackend::timerSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TimeOfDay SdlBackend::timeOfDay() { return localTimeOfDay(); }

unsigned long SdlBackend::dialogParent() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return 0;
    }
    return static_cast<unsigned long>(info.info.x11.window);
}

bool SdlBackend::adoptDialog(long processId) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    return makeDialogOf(info.info.x11.display, static_cast<unsigned long>(info.info.x11.window), processId);
}

}  // namespace noosle
