// What the game asks of the machine: a screen, keys, the mouse and a clock.
// The game calls the free functions below; a backend (the SDL window, or the headless twin in tests)
// answers them. Nothing outside src/platform/ sees SDL.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/time_of_day.h"
#include "platform/key_press.h"
#include "platform/page_view.h"
#include "platform/raster.h"

namespace noosle {

struct MouseReading {
    int x = -1;
    int y = -1;
    int wheel = -1;
    int buttons = -1;  // bit 0: left button; all -1 when the pointer is outside or the window inactive, but a
                       // press into an inactive window, the one that brings it forward, is read to its release
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool openScreen(bool fullScreen) = 0;
    // The player saved full screen or window. The desktop's window takes it at the next start; the browser's
    // page at once (full screen at the player's next click or key, the only moment a browser grants it).
    virtual void screenChoiceSaved(bool fullScreen) { (void)fullScreen; }
    // Shows the page, of which only the rectangles in changed (page pixels) differ from the page shown before.
    virtual void present(const Image& page, const std::vector<PageRect>& changed) = 0;
    // False while nobody can see the window (minimised or hidden): frames then paint and send nothing.
    virtual bool showing() = 0;
    virtual KeyPress pollKey() = 0;  // Key::None when no key waits
    virtual bool keyWaiting() = 0;
    virtual MouseReading readMouse() = 0;
    virtual void sleepMs(int milliseconds) = 0;
    virtual double timerSeconds() = 0;
    virtual TimeOfDay timeOfDay() = 0;
    // In the first frame after frames that the machine did not run because nobody could see the game (a
    // browser tab behind another), the seconds they stood still; else 0. A desktop window runs its frames
    // also while minimised.
    virtual double secondsAway() { return 0; }
    // The X11 id of the game's window, for a dialog to stay above it; 0 where the window has none (Wayland).
    virtual unsigned long dialogParent() = 0;
    // Makes the window of the dialog program with this process a dialog of the game's window, which the window
    // manager then keeps above the game. True once done; false while the dialog shows no window yet, or where
    // the desktop cannot be told (then the game keeps asking now and then).
    virtual bool adoptDialog(long processId) = 0;
    // Told every frame whether the player is typing a text (a highscore name) and the text as it stands, in
    // the game's code page: where the only keyboard is the screen's own (a phone in the browser), it is shown
    // then. The desktop's window takes typed text all the time.
    virtual void textEntry(bool active, const std::string& text) {
        (void)active;
        (void)text;
    }
};

void setBackend(Backend* backend);
Backend& backend();

bool openScreen(int fullScreen);
void screenChoiceSaved(int fullScreen);
// The frame's steps are painted where they changed, the work page becomes the visible page and what
// changed is presented; while the window is not showing, nothing is painted or sent.
void showFrame();
bool windowShowing();  // false while the window is minimised or hidden
void textEntry(bool active, const std::string& text);
KeyPress pollKey();
MouseReading readMouse();
void sleepMs(int milliseconds);
double timerSeconds();
TimeOfDay timeOfDay();
double secondsAway();
// The machine's own wall clock, in the player's time zone: what a real backend answers for timeOfDay.
TimeOfDay localTimeOfDay();

// Reads an uncompressed BMP into the image, clipped to the image's size. On anything but Loaded the image is
// unchanged: NotOpened, no regular file to read there; NotDecoded, no picture SDL can read (or its header
// promises more pixels than the file holds); NotConverted, no memory to convert it.
enum class BitmapLoad { Loaded, NotOpened, NotDecoded, NotConverted };
BitmapLoad loadBitmap(const std::string& path, Image& image);
BitmapLoad loadBitmapFromMemory(const void* data, std::size_t size, Image& image);

std::string executableDir();
// The folder that holds the game's data/ and Begriffe/: fixed when the game is built for a system install
// (NOOSLE_DATA_DIR), else the executable's own folder, so a self-contained game runs wherever it is unpacked.
std::string gameDataDir();
// The player's own folder for the game's files, $XDG_DATA_HOME/noosle (~/.local/share/noosle), made
// when missing; empty when there is none. No trailing slash.
std::string playerDataDir();

}  // namespace noosle
