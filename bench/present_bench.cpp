// The cost of showing the page in the window, through the window's own surface on SDL's dummy video driver
// (its surface is plain memory, so what is measured is the scaling, not a display): the whole page, as after
// a resize or an expose, a frame at rest whose few changed tiles are sent, and one whose tiles changed only in
// a few columns, as a swinging panel's edges change them. Full screen on a 1366 × 768
// laptop scales by 1.6, between whole multiples; beside it the whole multiples 1, 2 and 4 (a 4K desktop).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>

#include "platform/raster.h"
#include "platform/sdl_backend.h"

namespace {

using namespace noosle;

class PresentBench {
public:
    PresentBench(int windowW, int windowH) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        window = std::make_unique<SdlBackend>();
        if (!window->openScreen(false)) {
            window.reset();
            return;
        }
        SDL_SetWindowSize(window->sdlWindow(), windowW, windowH);
        window->pollKey();
        page = createImage(pageWidth, pageHeight);
        Colour c = 0x123456;
        for (Colour& pixel : page.pixels) {
            c = c * 1103515245u + 12345u;
            pixel = c & rgbMask;
        }
        window->present(page, {});  // a new window is shown whole
    }
    bool ready() const { return window != nullptr; }

    void presentWhole() {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
        window->present(page, {});
    }

    // What changes on the main menu at rest, as the frame names it: the swinging panel's left and right edges
    // and the pulsing button.
    void presentRestingFrame() {
        ++step;
        const Colour c = (step & 1) != 0 ? 0x204060 : 0x604020;
        fillBox(page, 150, 100, 165, 400, c);
        fillBox(page, 474, 100, 489, 400, c);
        fillBox(page, 240, 200, 399, 231, c ^ 0x101010);
        window->present(page, restingRects);
    }

    // The same rectangles as the frame's tiles name them when the panel swings: within each edge's 16 columns
    // only the two the edge left and reached change, and the button's pulse changes its border.
    void presentSwingFrame() {
        ++step;
        const int edge = 4 + step % 8;
        const Colour c = (step & 1) != 0 ? 0x204060 : 0x604020;
        fillBox(page, 150 + edge, 100, 151 + edge, 400, c);
        fillBox(page, 474 + edge, 100, 475 + edge, 400, c);
        fillBox(page, 240, 200, 399, 200, c ^ 0x101010);
        fillBox(page, 240, 231, 399, 231, c ^ 0x101010);
        window->present(page, restingRects);
    }

private:
    std::unique_ptr<SdlBackend> window;
    Image page;
    const std::vector<PageRect> restingRects{{150, 100, 16, 301}, {474, 100, 16, 301}, {240, 200, 160, 32}};
    int step = 0;
};

void presentEach(benchmark::State& state, void (PresentBench::*present)()) {
    PresentBench bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench.ready()) {
        state.SkipWithError("no window on the dummy video driver");
        return;
    }
    for (auto _ : state) {
        (bench.*present)();
    }
}

void BM_PresentWhole(benchmark::State& state) { presentEach(state, &PresentBench::presentWhole); }
void BM_PresentRestingFrame(benchmark::State& state) { presentEach(state, &PresentBench::presentRestingFrame); }
void BM_PresentSwingFrame(benchmark::State& state) { presentEach(state, &PresentBench::presentSwingFrame); }

}  // namespace

BENCHMARK(BM_PresentWhole)
    ->Args({1366, 768})
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentRestingFrame)->Args({1366, 768})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentSwingFrame)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);
