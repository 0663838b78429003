// The window's input on SDL's dummy video driver: events are pushed as the desktop would send them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl_backend.h"

namespace noosle {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        window = std::make_unique<SdlBackend>();
        ASSERT_TRUE(window->openScreen(false));
        while (window->pollKey() != KeyPress{}) {
        }
    }
    void TearDown() override { window.reset(); }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    void keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        push(e);
    }
    void text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        push(e);
    }

    std::unique_ptr<SdlBackend> window;
};

TEST_F(SdlInputTest, ATapBetweenTwoFramesIsStillAPressThenARelease) {
    motion(100, 120);
    button(SDL_MOUSEBUTTONDOWN, 100, 120);
    button(SDL_MOUSEBUTTONUP, 100, 120);
    const MouseReading first = window->readMouse();
    EXPECT_EQ(first.buttons, 1);
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(first.y, 120);
    EXPECT_EQ(window->readMouse().buttons, 0);
}

TEST_F(SdlInputTest, AClickIsReadWhereItWasMadeWhenThePointerMovesOnBeforeTheFrame) {
    // A tap, then the pointer away: the press and the release both reach a frame at the button.
    motion(100, 120);
    button(SDL_MOUSEBUTTONDOWN, 100, 120);
    button(SDL_MOUSEBUTTONUP, 100, 120);
    motion(630, 470);
    for (const int buttons : {1, 0}) {
        const MouseReading r = window->readMouse();
        EXPECT_EQ(r.buttons, buttons);
        EXPECT_EQ(r.x, 100);
        EXPECT_EQ(r.y, 120);
    }
    EXPECT_EQ(window->readMouse().x, 630);
    // A press already read, then the release and the pointer away.
    motion(200, 50);
    button(SDL_MOUSEBUTTONDOWN, 200, 50);
    EXPECT_EQ(window->readMouse().buttons, 1);
    button(SDL_MOUSEBUTTONUP, 201, 50);
    motion(10, 10);
    const MouseReading released = window->readMouse();
    EXPECT_EQ(released.buttons, 0);
    EXPECT_EQ(released.x, 201);
    EXPECT_EQ(window->readMouse().x, 10);
}

TEST_F(SdlInputTest, TwoClicksBeforeAFrameAreReadOneAfterTheOther) {
    motion(100, 120);
    button(SDL_MOUSEBUTTONDOWN, 100, 120);
    button(SDL_MOUSEBUTTONUP, 100, 120);
    motion(300, 50);
    button(SDL_MOUSEBUTTONDOWN, 300, 50);
    button(SDL_MOUSEBUTTONUP, 300, 50);
    const struct {
        int buttons, x;
    } frames[] = {{1, 100}, {0, 100}, {1, 300}, {0, 300}};
    for (const auto& f : frames) {
        const MouseReading r = window->readMouse();
        EXPECT_EQ(r.buttons, f.buttons);
        EXPECT_EQ(r.x, f.x);
    }
}

TEST_F(SdlInputTest, HoldingStaysDownUntilReleased) {
    motion(10, 10);
    button(SDL_MOUSEBUTTONDOWN, 10, 10);
    EXPECT_EQ(window->readMouse().buttons, 1);
    EXPECT_EQ(window->readMouse().buttons, 1);
    button(SDL_MOUSEBUTTONUP, 12, 10);
    const MouseReading released = window->readMouse();
    EXPECT_EQ(released.buttons, 0);
    EXPECT_EQ(released.x, 12);
    button(SDL_MOUSEBUTTONDOWN, 12, 10, SDL_BUTTON_RIGHT);
    EXPECT_EQ(window->readMouse().buttons, 2);
}

TEST_F(SdlInputTest, OutsideTheWindowOrInactiveReadsMinusOne) {
    motion(50, 50);
    EXPECT_EQ(window->readMouse().x, 50);
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    const MouseReading outside = window->readMouse();
    EXPECT_EQ(outside.x, -1);
    EXPECT_EQ(outside.y, -1);
    EXPECT_EQ(outside.buttons, -1);
    motion(60, 70);
    EXPECT_EQ(window->readMouse().x, 60);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(window->readMouse().buttons, -1);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    motion(640, 100);  // past the page, as in a letterbox bar
    EXPECT_EQ(window->readMouse().x, -1);
    motion(639, 479);
    EXPECT_EQ(window->readMouse().x, 639);
}

// A click into a window without the focus: the window manager gives the focus before the press, or SDL says so
// only after the click, or nobody gives it (no window manager, a dialog just closed). Every way the one click
// reaches the frames as a press and a release; only the hover waits for the focus.
TEST_F(SdlInputTest, TheClickThatBringsTheWindowForwardCounts) {
    const struct {
        const char* events;  // g: the focus gained, p: press, r: release
        int hoverAfter;      // the pointer's x once the click is read and the pointer moved on
    } cases[] = {{"gpr", 300}, {"pgr", 300}, {"prg", 300}, {"pr", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        motion(100, 120);
        EXPECT_EQ(window->readMouse().x, -1);  // no hover without the focus
        for (const char* e = c.events; *e != '\0'; ++e) {
            if (*e == 'g') {
                windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
            } else {
                button(*e == 'p' ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, 100, 120);
            }
        }
        for (const int buttons : {1, 0}) {
            const MouseReading r = window->readMouse();
            EXPECT_EQ(r.buttons, buttons);
            EXPECT_EQ(r.x, 100);
            EXPECT_EQ(r.y, 120);
        }
        motion(300, 50);
        EXPECT_EQ(window->readMouse().x, c.hoverAfter);
    }
}

TEST_F(SdlInputTest, APressHeldWithoutTheFocusIsReadUntilItsRelease) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    motion(100, 120);
    button(SDL_MOUSEBUTTONDOWN, 100, 120);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(window->readMouse().buttons, 1);
    }
    button(SDL_MOUSEBUTTONUP, 110, 120);
    const MouseReading released = window->readMouse();
    EXPECT_EQ(released.buttons, 0);
    EXPECT_EQ(released.x, 110);
    EXPECT_EQ(window->readMouse().buttons, -1);
}

TEST_F(SdlInputTest, KeysArriveTyped) {
    keyDown(SDLK_ESCAPE);
    keyDown(SDLK_RETURN);
    keyDown(SDLK_KP_ENTER);
    keyDown(SDLK_BACKSPACE);
    text("aÄ");
    text("€");
    text("\xE2\x98\x83");  // a snowman: the code page lacks it, so it is no key
    text("\xC5\x81\xF0\x9F\x98\x80x");  // Ł folds to L, the emoji has no form, the x still counts
    keyDown(SDLK_a);        // letters come as text input, not twice
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const KeyPress expected[] = {pressedKey(Key::Escape), pressedKey(Key::Enter), pressedKey(Key::Enter),
                                 pressedKey(Key::Backspace), typedKey('a'), typedKey('\xC4'), typedKey('\x80'),
                                 typedKey('L'), typedKey('x'),
                                 pressedKey(Key::Close), pressedKey(Key::Close)};
    for (const KeyPress& key : expected) {
        EXPECT_EQ(window->pollKey(), key);
    }
    EXPECT_EQ(window->pollKey(), KeyPress{});
}

TEST_F(SdlInputTest, FocusKeysAreKeysOfTheirOwn) {
    keyDown(SDLK_TAB);
    keyDown(SDLK_TAB, KMOD_LSHIFT);
    keyDown(SDLK_TAB, KMOD_RSHIFT | KMOD_NUM);
    keyDown(SDLK_TAB, KMOD_CTRL);  // only Shift turns Tab around
    keyDown(SDLK_UP);
    keyDown(SDLK_DOWN);
    keyDown(SDLK_LEFT);
    keyDown(SDLK_RIGHT);
    keyDown(SDLK_SPACE);  // Space is a character: it comes as text input, once
    text(" ");
    const KeyPress expected[] = {pressedKey(Key::Tab),  pressedKey(Key::BackTab), pressedKey(Key::BackTab),
                                 pressedKey(Key::Tab),  pressedKey(Key::Up),      pressedKey(Key::Down),
                                 pressedKey(Key::Left), pressedKey(Key::Right),   typedKey(' ')};
    for (const KeyPress& key : expected) {
        EXPECT_EQ(window->pollKey(), key);
    }
    EXPECT_EQ(window->pollKey(), KeyPress{});
}

TEST_F(SdlInputTest, TimeOfDayIsASecondOfTheDay) {
    const TimeOfDay now = window->timeOfDay();
    EXPECT_GE(now.hour, 0);
    EXPECT_LT(now.hour, 24);
    EXPECT_GE(now.minute, 0);
    EXPECT_LT(now.minute, 60);
    EXPECT_GE(now.second, 0);
    EXPECT_LE(now.second, 60);  // a leap second
    const double before = window->timerSeconds();
    window->sleepMs(5);
    EXPECT_GT(window->timerSeconds(), before);
}

}  // namespace
}  // namespace noosle
