// The window shows the page as scaled whole, frame after frame, although only what changed is sent: read back
// after random frames at several window sizes and in full screen. Runs on SDL's dummy video driver; under a real
// X server (SDL_VIDEODRIVER=x11, as tests/realwindow/test_present.sh runs it at several desktop sizes) the
// pixels are read back from the server.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "platform/page_view.h"
#include "platform/sdl_backend.h"
#include "scale_reference.h"
#include "x11_readback.h"

namespace noosle {
namespace {

// Where the page must appear, worked out by hand for each window size.
struct Placement {
    int windowW, windowH;
    int x, y, w, h;
};

constexpr Placement placements[] = {
    {640, 480, 0, 0, 640, 480},        // scale 1
    {960, 720, 0, 0, 960, 720},        // 1.5: free scaling below twice the page
    {1440, 1080, 80, 60, 1280, 960},   // 2.25: whole-number 2, centred
    {2880, 2160, 160, 120, 2560, 1920},  // 4.5: whole-number 4
    {1024, 768, 0, 0, 1024, 768},      // the dummy driver's desktop
    {1920, 1080, 320, 60, 1280, 960},  // a common desktop: 2, bars on all sides
    {3840, 2160, 640, 120, 2560, 1920},
    {1000, 600, 100, 0, 800, 600},     // wider than the page: bars left and right
    {700, 900, 0, 187, 700, 525},      // taller: bars above and below
    {1279, 960, 0, 0, 1279, 959},      // one pixel short of twice: free scaling
    {1366, 768, 171, 0, 1024, 768},    // full screen on a laptop: 1.6, bars left and right
};

std::optional<Placement> placementFor(int w, int h) {
    for (const Placement& p : placements) {
        if (p.windowW == w && p.windowH == h) {
            return p;
        }
    }
    return std::nullopt;
}

TEST(PageViewport, PlacesThePageAsWorkedOutByHand) {
    for (const Placement& p : placements) {
        const PageRect view = pageViewport(p.windowW, p.windowH);
        EXPECT_EQ(view.x, p.x) << p.windowW << "x" << p.windowH;
        EXPECT_EQ(view.y, p.y) << p.windowW << "x" << p.windowH;
        EXPECT_EQ(view.w, p.w) << p.windowW << "x" << p.windowH;
        EXPECT_EQ(view.h, p.h) << p.windowW << "x" << p.windowH;
    }
}

TEST(PageViewport, PointerMapsToThePixelItPointsAt) {
    struct Case {
        int windowW, windowH, x, y, pageX, pageY;
    };
    const Case cases[] = {
        {1440, 1080, 79, 100, -1, 20},   // in the left bar
        {1440, 1080, 80, 60, 0, 0},      {1440, 1080, 81, 61, 0, 0}, {1440, 1080, 82, 62, 1, 1},
        {1440, 1080, 1359, 1019, 639, 479}, {1440, 1080, 1360, 1020, -1, -1},
        // At 1.5 every second window pixel is half one page pixel and half the next: it points at the second.
        {960, 720, 0, 0, 0, 0},          {960, 720, 1, 1, 1, 1},     {960, 720, 2, 2, 1, 1},
        {960, 720, 959, 719, 639, 479},
        // At 1.6 a window pixel is 0.625 page pixels wide: pixel 1 is 0.6 page pixel 0 and 0.4 page pixel 1,
        // pixel 3 is 0.2 page pixel 1 and 0.8 page pixel 2.
        {1366, 768, 170, 0, -1, 0},      {1366, 768, 171, 1, 0, 0},  {1366, 768, 172, 2, 0, 1},
        {1366, 768, 173, 3, 1, 2},       {1366, 768, 1194, 767, 639, 479}, {1366, 768, 1195, 767, -1, 479},
        {1000, 600, 99, 0, -1, 0},       {1000, 600, 900, 599, -1, 479},
        {640, 480, -1, 480, -1, -1},
    };
    for (const Case& c : cases) {
        const PageRect view = pageViewport(c.windowW, c.windowH);
        EXPECT_EQ(pageColumnAt(view, c.x), c.pageX) << c.windowW << "x" << c.windowH << " at " << c.x;
        EXPECT_EQ(pageRowAt(view, c.y), c.pageY) << c.windowW << "x" << c.windowH << " at " << c.y;
    }
}

TEST(WindowScale, LeavesATenthOfTheUsableHeightFree) {
    struct Case {
        int usableW, usableH, scale;
    };
    const Case cases[] = {
        {1024, 768, 1},    // twice would need 960 rows
        {1280, 1024, 1},   // 960 of 1024 leaves less than a tenth
        {1920, 1080, 2},   // 960 leaves 120, a tenth is 108
        {1920, 1048, 1},   // a panel of 32 rows: 88 left would be too few
        {3840, 2160, 4},   // 1920 leaves 240, just over a tenth
        {3840, 2120, 3},   // a panel of 40 rows takes the fourth
        {3840, 2134, 4},   // 1920 of 2134 leaves exactly 214: 2134 * 9 / 10 = 1920.6
        {1280, 4000, 2},   // the width limits a tall desktop
        {5120, 2880, 5},
        {640, 480, 1},     // no room to spare: once all the same
        {300, 200, 1},
        {0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowScaleFor(c.usableW, c.usableH), c.scale) << c.usableW << "x" << c.usableH;
    }
}

TEST(VideoDriver, SoftwareFramebufferOnlyWhereTheDriverHasOne) {
    EXPECT_TRUE(hasSoftwareFramebuffer("x11"));
    EXPECT_TRUE(hasSoftwareFramebuffer("dummy"));
    EXPECT_FALSE(hasSoftwareFramebuffer("wayland"));
    EXPECT_FALSE(hasSoftwareFramebuffer("kmsdrm"));
    EXPECT_FALSE(hasSoftwareFramebuffer(nullptr));
}

class SdlPresentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    void open(bool fullScreen) {
        window = std::make_unique<SdlBackend>();
        ASSERT_TRUE(window->openScreen(fullScreen));
        page = createImage(pageWidth, pageHeight);
        for (Colour& c : page.pixels) {
            c = random() & rgbMask;
        }
        // A window manager maps and sizes the window in its own time; its exposes redraw the page.
        for (int i = 0; i < 20; ++i) {
            presentWhole();
            SDL_Delay(std::string(SDL_GetCurrentVideoDriver()) == "dummy" ? 0 : 25);
        }
    }
    void TearDown() override { window.reset(); }

    Colour random() { return static_cast<Colour>(engine()); }
    int randomBelow(int n) { return static_cast<int>(engine() % static_cast<unsigned>(n)); }

    // A frame as the game makes them: mostly small changes, now and then a large one or none at all; and as
    // its tiles name them, a rectangle wider than what changed in it: a few pixels here and there, among them
    // its corners, or nothing at all.
    void changeSome() {
        changed.clear();
        const int kind = randomBelow(8);
        if (kind >= 6) {
            const int x = randomBelow(pageWidth - 8);
            const int y = randomBelow(pageHeight - 8);
            const int w = 8 + randomBelow(pageWidth - x - 7);
            const int h = 8 + randomBelow(pageHeight - y - 7);
            changed.push_back(PageRect{x, y, w, h});
            const int pixels = kind == 6 ? 1 + randomBelow(12) : 0;
            for (int i = 0; i < pixels; ++i) {
                const int px = i == 0 ? x : i == 1 ? x + w - 1 : x + randomBelow(w);
                const int py = i == 0 ? y : i == 1 ? y + h - 1 : y + randomBelow(h);
                page.at(px, py) = random() & rgbMask;
            }
            return;
        }
        const int count = kind == 0 ? 0 : 1 + randomBelow(4);
        for (int i = 0; i < count; ++i) {
            const int x = randomBelow(pageWidth);
            const int y = randomBelow(pageHeight);
            const int w = kind == 5 ? randomBelow(pageWidth - x) + 1 : randomBelow(std::min(40, pageWidth - x)) + 1;
            const int h = kind == 5 ? randomBelow(pageHeight - y) + 1 : randomBelow(std::min(40, pageHeight - y)) + 1;
            fillBox(page, x, y, x + w - 1, y + h - 1, random() & rgbMask);
            changed.push_back(PageRect{x, y, w, h});
        }
    }
    // The page whole, as the first frame and a frame after a hidden spell send it.
    void presentWhole() { window->present(page, {PageRect{0, 0, pageWidth, pageHeight}}); }

    void resize(int w, int h) {
        SDL_SetWindowSize(window->sdlWindow(), w, h);
        window->pollKey();  // the size change reaches the window as the game's frame would see it
    }

    // The window's pixels as RGB; from the X server where there is one.
    std::vector<Colour> readWindow(int& w, int& h) {
        SDL_Window* sdl = window->sdlWindow();
        SDL_GetWindowSizeInPixels(sdl, &w, &h);
        std::vector<Colour> pixels(static_cast<std::size_t>(w) * h, 0);
        if (readX11Window(sdl, w, h, pixels)) {
            return pixels;
        }
        SDL_Surface* surface = SDL_GetWindowSurface(sdl);
        EXPECT_NE(surface, nullptr);
        SDL_Surface* rgb = surface == nullptr ? nullptr : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
        for (int y = 0; rgb != nullptr && y < std::min(h, rgb->h); ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch);
            for (int x = 0; x < std::min(w, rgb->w); ++x) {
                pixels[static_cast<std::size_t>(y) * w + x] = row[x] & rgbMask;
            }
        }
        SDL_FreeSurface(rgb);
        return pixels;
    }

    // Every window pixel against the page scaled by the shares of its pixels (at a whole multiple exactly the
    // page pixel it lies on), black in the bars.
    void expectWindowShowsPage(const std::string& when) {
        int w = 0;
        int h = 0;
        const std::vector<Colour> shownPixels = readWindow(w, h);
        const std::optional<Placement> p = placementFor(w, h);
        ASSERT_TRUE(p.has_value()) << "no placement worked out for " << w << "x" << h;
        const PageRect view{p->x, p->y, p->w, p->h};
        const bool whole = p->w % pageWidth == 0 && p->h % pageHeight == 0;
        const reference::ViewShares shares = reference::sharesOf(view);
        int wrong = 0;
        for (int y = 0; y < h && wrong < 5; ++y) {
            for (int x = 0; x < w && wrong < 5; ++x) {
                const bool inside = x >= p->x && y >= p->y && x < p->x + p->w && y < p->y + p->h;
                const Colour seen = shownPixels[static_cast<std::size_t>(y) * w + x];
                double error = seen;
                if (inside && whole) {
                    const int k = p->w / pageWidth;
                    error = seen == (page.at((x - p->x) / k, (y - p->y) / k) & rgbMask) ? 0 : 255;
                } else if (inside) {
                    error = reference::channelError(seen, reference::sharedColour(page, shares, x - p->x, y - p->y));
                }
                if (error > 2.0) {
                    ++wrong;
                    ADD_FAILURE() << when << ": window pixel " << x << "," << y << " of " << w << "x" << h << " is "
                                  << std::hex << seen << ", " << std::dec << error << " from what the page shows there";
                }
            }
        }
    }

    // What the frame's rectangles left in the window is what showing the page whole gives, pixel for pixel.
    void expectSameAsShownWhole(const std::string& when) {
        int w = 0;
        int h = 0;
        const std::vector<Colour> sent = readWindow(w, h);
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
        window->present(page, {});  // after an expose the page goes whole, whatever the frame names
        int wholeW = 0;
        int wholeH = 0;
        const std::vector<Colour> whole = readWindow(wholeW, wholeH);
        ASSERT_EQ(wholeW, w);
        ASSERT_EQ(wholeH, h);
        for (std::size_t i = 0; i < sent.size(); ++i) {
            ASSERT_EQ(sent[i], whole[i]) << when << ": window pixel " << i % w << "," << i / w << " of " << w << "x" << h;
        }
    }

    void playRandomFrames(int frames, const std::string& where) {
        for (int i = 0; i < frames; ++i) {
            changeSome();
            window->present(page, changed);
            expectWindowShowsPage(where + ", frame " + std::to_string(i));
            expectSameAsShownWhole(where + ", frame " + std::to_string(i));
            if (HasFailure()) {
                return;
            }
        }
    }

    std::unique_ptr<SdlBackend> window;
    Image page;
    std::vector<PageRect> changed;  // what changeSome changed
    std::mt19937 engine{20261217};
};

TEST_F(SdlPresentTest, RandomFramesShowExactlyThePageAtEverySize) {
    open(false);
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        GTEST_SKIP() << "window sizes are chosen by the window manager here";
    }
    for (const Placement& p : placements) {
        resize(p.windowW, p.windowH);
        playRandomFrames(8, std::to_string(p.windowW) + "x" + std::to_string(p.windowH));
    }
}

TEST_F(SdlPresentTest, RandomFramesShowExactlyThePageInFullScreen) {
    open(true);
    presentWhole();
    expectWindowShowsPage("opened in full screen");
    playRandomFrames(20, "full screen");
}

TEST_F(SdlPresentTest, SwitchingFullScreenShowsTheWholePageAgain) {
    open(false);
    presentWhole();
    SDL_SetWindowFullscreen(window->sdlWindow(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    window->present(page, {});  // the page did not change: the window knows itself that it must be whole
    expectWindowShowsPage("after switching to full screen");
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        return;  // back in a window, the window manager places it where a small desktop may cut it off
    }
    SDL_SetWindowFullscreen(window->sdlWindow(), 0);
    window->present(page, {});
    expectWindowShowsPage("after switching back");
}

// What the display lost (another window lay over ours) comes back whole although the page did not change.
TEST_F(SdlPresentTest, AnExposeShowsTheWholePageAgain) {
    open(false);
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        GTEST_SKIP() << "the lost picture is simulated on the window's surface";
    }
    resize(1440, 1080);
    presentWhole();
    SDL_Surface* surface = SDL_GetWindowSurface(window->sdlWindow());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x12, 0x34, 0x56));
    window->present(page, {});  // nothing changed and nothing told: the window is not redrawn
    int w = 0;
    int h = 0;
    EXPECT_EQ(readWindow(w, h)[static_cast<std::size_t>(500) * w + 700], 0x123456u);
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    window->present(page, {});
    expectWindowShowsPage("after an expose");
}

TEST_F(SdlPresentTest, PointerInTheBarsIsOffThePage) {
    open(false);
    if (std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        GTEST_SKIP() << "window sizes are chosen by the window manager here";
    }
    resize(1440, 1080);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 82;
    motion.motion.y = 63;
    SDL_PushEvent(&motion);
    MouseReading reading = window->readMouse();
    EXPECT_EQ(reading.x, 1);
    EXPECT_EQ(reading.y, 1);
    motion.motion.x = 79;
    SDL_PushEvent(&motion);
    reading = window->readMouse();
    EXPECT_EQ(reading.x, -1);
    EXPECT_EQ(reading.buttons, -1);
}

}  // namespace
}  // namespace noosle
