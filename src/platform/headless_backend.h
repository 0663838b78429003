// The headless twin of the window: the same raster, a fake clock, scripted keys and mouse.
// Tests and benchmarks run the real main loop on it frame by frame.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace noosle {

class HeadlessBackend : public Backend {
public:
    bool openScreen(bool fullScreen) override;
    void screenChoiceSaved(bool fullScreen) override { savedScreenChoice = fullScreen ? 1 : 0; }
    void present(const Image& page, const std::vector<PageRect>& changed) override;
    bool showing() override { return !hidden; }
    KeyPress pollKey() override;
    bool keyWaiting() override;
    MouseReading readMouse() override;
    void sleepMs(int milliseconds) override;
    double timerSeconds() override;
    TimeOfDay timeOfDay() override;
    double secondsAway() override { return away; }
    unsigned long dialogParent() override { return parentWindow; }
    bool adoptDialog(long processId) override {
        adoptedProcess = processId;
        return parentWindow != 0;
    }
    void textEntry(bool active, const std::string& text) override {
        typingText = active;
        typedText = active ? text : std::string();
    }

    // Script.
    void queueKey(KeyPress key) { keys.push_back(key); }
    void setMouse(int x, int y, int buttons) { mouse = {x, y, 0, buttons}; }
    void mouseOutside() { mouse = {-1, -1, -1, -1}; }
    void advanceClock(double seconds) { clockSeconds += seconds; }
    unsigned long parentWindow = 0;  // the window id a dialog is given
    long adoptedProcess = 0;         // the dialog process last adopted
    void setTimeOfDay(int secondsSinceMidnight) { dayOffset = secondsSinceMidnight - clockSeconds; }
    bool hidden = false;  // minimised: nothing is presented
    double away = 0;      // the frames stood still unseen this long before the next one (a browser's hidden tab)

    // Observations.
    bool screenOpened = false;
    bool fullScreenRequested = false;
    int savedScreenChoice = -1;  // full screen (1) or window (0) as last saved, -1 before any save
    int framesPresented = 0;
    bool typingText = false;  // the game last said a text is being typed
    std::string typedText;    // and what it holds
    // The page last presented, read where it lies rather than copied every frame; empty before the first.
    const Image& lastPresented() const;
    std::vector<PageRect> lastChanged;  // the rectangles said to have changed in the last presented frame
    double clockSeconds = 1000.0;
    int totalSleptMs = 0;

private:
    std::deque<KeyPress> keys;
    MouseReading mouse{0, 0, 0, 0};
    double dayOffset = 12 * 3600.0;
    const Image* presented = nullptr;
};

// Writes an image as an uncompressed 24-bit BMP (for captures in tests and tools). Returns true on success.
bool saveBitmap(const std::string& path, const Image& image);

}  // namespace noosle
