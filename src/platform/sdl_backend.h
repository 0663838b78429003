// The real window on SDL2: one 640 x 480 page scaled into a resizable window or a letterboxed full screen.
#pragma once

#include <deque>
#include <string>

#include "platform/platform.h"
#include "platform/sdl_present.h"

struct SDL_Window;

namespace noosle {

// Whether SDL's video driver of this name draws a window's surface without a GPU of its own.
bool hasSoftwareFramebuffer(const char* videoDriver);

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False, said on standard error, when no display answers: asked before anything is read, so that the
    // game ends at once.
    bool windowPossible();
    bool openScreen(bool fullScreen) override;
    void present(const Image& page, const std::vector<PageRect>& changed) override;
    bool showing() override;
    KeyPress pollKey() override;
    bool keyWaiting() override;
    MouseReading readMouse() override;
    void sleepMs(int milliseconds) override;
    double timerSeconds() override;
    TimeOfDay timeOfDay() override;
    unsigned long dialogParent() override;
    bool adoptDialog(long processId) override;
    SDL_Window* sdlWindow() const { return window; }  // for tests that read the window back

private:
    void pumpEvents();
    void handleEvent(const void* event);
    void queueText(const char* utf8);
    void updatePointer(int x, int y);
    void watchCovering();
    bool pointerOnPage(int windowX, int windowY, int& x, int& y) const;
    void setWindowIcon();
    static int desktopScale();
    static void chooseFramebuffer();

    SDL_Window* window = nullptr;
    SdlPresenter presenter;
    std::deque<KeyPress> keys;
    int pointerX = -1;  // in window coordinates
    int pointerY = -1;
    bool pointerInside = false;
    bool focused = true;
    int held = 0;             // buttons held now
    int tapLatch = 0;         // buttons pressed and released before a frame saw them
    int deliveredHeld = 0;    // buttons that a frame has seen down
    // Where the last release happened, until a frame has read it: a click is judged where it was made, even
    // when the pointer has moved on before the frame.
    bool releasePending = false;
    int releaseX = -1;
    int releaseY = -1;
    bool videoReady = false;
    int owedSleepMs = 0;  // the hidden frames' sleeps not taken yet
    bool readWhileHidden = false;  // the events were read with the window hidden, and no sleep ended since
    bool covered = false;          // fully covered by other windows, as X11 says
    unsigned long coverWindow = 0;  // the X11 window whose covering is watched; 0: none
};

}  // namespace noosle
