// The cost of one frame of the play screen, and of one with the end-of-round dialog open, run through the
// real main loop on the headless backend. Compare with BM_PageCopy of the same run.
#include <benchmark/benchmark.h>

#include "bench_program.h"
#include "shell/main_loop.h"

namespace {

using namespace noosle;

void runPlayFrames(benchmark::State& state, bool withDialog) {
    bench::BenchProgram program;
    if (!bench::settleOnPlay(program, withDialog)) {
        state.SkipWithError("the dialog was not open");
        return;
    }
    for (auto _ : state) {
        runFrame(program.game);
    }
}

void BM_FramePlay(benchmark::State& state) { runPlayFrames(state, false); }
void BM_FramePlayDialog(benchmark::State& state) { runPlayFrames(state, true); }

}  // namespace

BENCHMARK(BM_FramePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePlayDialog)->Unit(benchmark::kMicrosecond);
