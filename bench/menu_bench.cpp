// The cost of a settled menu screen's frame through the real main loop on the headless backend, beside
// the cost of copying one whole page: the floor under any frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_program.h"
#include "platform/raster.h"
#include "shell/main_loop.h"
#include "widgets/screen_layout.h"

namespace {

using namespace noosle;

void BM_PageCopy(benchmark::State& state) {
    const std::vector<Colour> source(static_cast<std::size_t>(pageWidth) * pageHeight, 0x123456);
    std::vector<Colour> target(source.size());
    for (auto _ : state) {
        target = source;
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * source.size() * sizeof(Colour));
}

void frameOf(benchmark::State& state, ScreenId screen) {
    bench::BenchProgram program;
    if (!bench::settleOnMenu(program, screen)) {
        state.SkipWithError("the screen did not come to rest");
        return;
    }
    for (auto _ : state) {
        const FrameResult result = runFrame(program.game);
        benchmark::DoNotOptimize(result);
    }
}

void BM_FrameMainMenu(benchmark::State& state) { frameOf(state, ScreenId::MainMenu); }
void BM_FrameOptions(benchmark::State& state) { frameOf(state, ScreenId::OptionsMenu); }

}  // namespace

BENCHMARK(BM_PageCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameMainMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOptions)->Unit(benchmark::kMicrosecond);
