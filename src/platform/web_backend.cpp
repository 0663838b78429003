#include "platform/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "platform/web_keys.h"

// The page's side (web_page.js).
extern "C" {
void noosle_page_attach(void* backend);
void noosle_page_detach();
void noosle_canvas_put(const void* rgba, const int* rects, int count);
int noosle_page_visible();
int noosle_page_back_from_hidden();
void noosle_page_want_full_screen(int wanted);
void noosle_page_screen_saved(int fullScreen);
int noosle_storage_settle();
void noosle_storage_note_text(const char* utf8);
int noosle_page_text_entry(int active, const char* utf8);
}

namespace noosle {

namespace {

constexpr int longPauseMs = 100;  // a pause this long ends early when a key comes, as on the desktop
// The browser calls for a frame about every 16.7 ms: a pause a little shorter than that waits for none.
constexpr double frameSlackMs = 4;
constexpr int rectFields = 4;
constexpr double msPerSecond = 1000;

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    const KeyPress key = keyFromBrowser(
        BrowserKey{event->key, event->code, event->shiftKey != 0, event->ctrlKey != 0, event->altKey != 0,
                   event->metaKey != 0});
    if (key.key == Key::None) {
        return EM_FALSE;  // the browser's own key
    }
    static_cast<WebBackend*>(self)->addKey(key);
    return EM_TRUE;  // Tab, Backspace, the arrows and Space do nothing else while the game has the page
}

}  // namespace

WebBackend::WebBackend() {
    noosle_page_attach(this);
    noosle_storage_note_text(std::string(utf8Text(Text::webStorageNotKept)).c_str());
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKeyDown);
}

WebBackend::~WebBackend() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
    noosle_page_detach();
}

// The page is always there; full screen needs the player's click or key, so it is asked for at the next one.
bool WebBackend::openScreen(bool fullScreen) {
    noosle_page_want_full_screen(fullScreen ? 1 : 0);
    rgba.assign(static_cast<std::size_t>(pageWidth) * pageHeight, 0xFF000000u);
    return true;
}

void WebBackend::screenChoiceSaved(bool fullScreen) { noosle_page_screen_saved(fullScreen ? 1 : 0); }

void WebBackend::present(const Image& page, const std::vector<PageRect>& changed) {
    if (page.empty()) {
        return;
    }
    shown = &page;
    // A frame that saved is shown once the browser's storage holds the save, and the frames wait till then.
    if (noosle_storage_settle() != 0 || !held.empty()) {
        held.insert(held.end(), changed.begin(), changed.end());
        return;
    }
    putIntoCanvas(changed);
}

// The changed rectangles are converted, and their bounding box put into the canvas in one call: the browser's
// cost goes with the number of calls far more than with their size (on a bare page 22 small calls cost twice
// one of half the page), and the box holds nothing but the page as it now is, since the buffer mirrors the
// page shown.
void WebBackend::putIntoCanvas(const std::vector<PageRect>& rects) {
    if (shown == nullptr || rects.empty()) {
        return;
    }
    int left = shown->width;
    int top = shown->height;
    int right = 0;
    int bottom = 0;
    for (const PageRect& r : rects) {
        const int x1 = std::clamp(r.x, 0, shown->width);
        const int y1 = std::clamp(r.y, 0, shown->height);
        const int x2 = std::clamp(r.x + r.w, x1, shown->width);
        const int y2 = std::clamp(r.y + r.h, y1, shown->height);
        for (int y = y1; y < y2; ++y) {
            const Colour* from = &shown->pixels[static_cast<std::size_t>(y) * shown->width];
            std::uint32_t* to = &rgba[static_cast<std::size_t>(y) * pageWidth];
            for (int x = x1; x < x2; ++x) {
                const Colour c = from[x];
                // 0x00RRGGBB to the bytes R, G, B, opaque.
                to[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
            }
        }
        if (x2 > x1 && y2 > y1) {
            left = std::min(left, x1);
            top = std::min(top, y1);
            right = std::max(right, x2);
            bottom = std::max(bottom, y2);
        }
    }
    if (right > left && bottom > top) {
        const int box[rectFields] = {left, top, right - left, bottom - top};
        noosle_canvas_put(rgba.data(), box, 1);
    }
}

bool WebBackend::showing() { return noosle_page_visible() != 0; }

KeyPress WebBackend::pollKey() {
    if (keys.empty()) {
        return {};
    }
    const KeyPress key = keys.front();
    keys.pop_front();
    return key;
}

bool WebBackend::keyWaiting() { return !keys.empty(); }

MouseReading WebBackend::readMouse() { return pointer.take(); }

void WebBackend::sleepMs(int milliseconds) { pauseMs = std::max(milliseconds, 0); }

bool WebBackend::frameDue() {
    if (!held.empty()) {
        if (noosle_storage_settle() != 0) {
            return false;
        }
        putIntoCanvas(held);
        held.clear();
    }
    const double now = emscripten_get_now();
    const bool paused = now - lastFrameMs + frameSlackMs < pauseMs;
    if (paused && !(pauseMs >= longPauseMs && !keys.empty())) {
        return false;
    }
    // A hidden tab gets no frames: the first one back is told how long they stood still.
    const bool ranBefore = lastFrameMs >= 0;
    awaySeconds = noosle_page_back_from_hidden() != 0 && ranBefore ? (now - lastFrameMs) / msPerSecond : 0;
    lastFrameMs = now;
    return true;
}

// The field is set to the game's text when the two differ and the game has taken every key: a character the
// game refused then leaves the field too. Not while the keyboard still composes a word (the page says so).
void WebBackend::textEntry(bool active, const std::string& text) {
    if (!active) {
        if (typing) {
            noosle_page_text_entry(0, "");
            typing = false;
            fieldText.clear();
        }
        return;
    }
    const std::string utf8 = cp1252ToUtf8(text);
    if (!typing || (keys.empty() && utf8 != fieldText)) {
        typing = true;
        if (noosle_page_text_entry(1, utf8.c_str()) != 0) {
            fieldText = utf8;
        }
    }
}

void WebBackend::textTyped(const char* utf8) {
    for (const KeyPress key : keysFromTyping(fieldText, utf8)) {
        keys.push_back(key);
    }
    fieldText = utf8;
}

double WebBackend::timerSeconds() { return emscripten_get_now() / msPerSecond; }

TimeOfDay WebBackend::timeOfDay() { return localTimeOfDay(); }

}  // namespace noosle

// The page's text field reaches the frames through here (web_page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void noosle_text_typed(void* backend, const char* utf8) {
    static_cast<noosle::WebBackend*>(backend)->textTyped(utf8);
}

// The page's pointer reaches the frames through here (web_page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void noosle_pointer(void* backend, int change, int x, int y, int button) {
    auto* self = static_cast<noosle::WebBackend*>(backend);
    if (change < 0) {
        self->dropPointer();
        return;
    }
    self->addPointer(noosle::PointerEvent{static_cast<noosle::PointerChange>(change), x, y, button});
}
