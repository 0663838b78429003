// The game in a browser page: the page drawn into a canvas a changed rectangle at a time, the keys and the
// pointer the page reports, the browser's clock. The browser drives the frames (web_main.cpp): a frame never
// waits, it is only run when it is due.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/key_press.h"
#include "platform/platform.h"
#include "platform/web_pointer.h"

namespace noosle {

class WebBackend : public Backend {
public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    bool openScreen(bool fullScreen) override;
    void screenChoiceSaved(bool fullScreen) override;
    void present(const Image& page, const std::vector<PageRect>& changed) override;
    bool showing() override;
    KeyPress pollKey() override;
    bool keyWaiting() override;
    MouseReading readMouse() override;
    // Never waits: the pause is kept by running the next frame no sooner than it asks (frameDue).
    void sleepMs(int milliseconds) override;
    double timerSeconds() override;
    TimeOfDay timeOfDay() override;
    double secondsAway() override { return awaySeconds; }
    unsigned long dialogParent() override { return 0; }
    bool adoptDialog(long) override { return false; }
    // A phone's screen keyboard shows only for a text field with the focus: while a name is typed, the page
    // holds one beside the canvas, and what the keyboard does to it reaches the game as keys (textTyped).
    void textEntry(bool active, const std::string& text) override;

    // Whether the browser's call for a frame should run the game's next one: its pause is over (or a key ends a
    // long pause, as on the desktop) and the last save has reached the browser's storage.
    bool frameDue();
    void addKey(KeyPress key) { keys.push_back(key); }
    void addPointer(const PointerEvent& event) { pointer.add(event); }
    void dropPointer() { pointer.dropHeld(); }
    // The page's text field now holds utf8.
    void textTyped(const char* utf8);

private:
    void putIntoCanvas(const std::vector<PageRect>& rects);

    std::deque<KeyPress> keys;
    PointerQueue pointer;
    std::vector<std::uint32_t> rgba;  // the page as the canvas takes it, red first
    const Image* shown = nullptr;
    std::vector<PageRect> held;       // rectangles kept back until a save has reached storage
    bool typing = false;
    std::string fieldText;  // what the page's text field holds (UTF-8), as far as the game knows
    double lastFrameMs = -1e9;
    double awaySeconds = 0;  // in the first frame back in a tab that was hidden: how long its frames stood still
    int pauseMs = 0;
};

}  // namespace noosle
