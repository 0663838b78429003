// The cost of a frame while everything moves: the menu screens flying in, their panel morphing and their
// texts fading in, one screen after the other. Compare with BM_PageCopy of the same run.
#include <benchmark/benchmark.h>

#include "draw/frame_state.h"
#include "bench_program.h"
#include "shell/main_loop.h"
#include "widgets/screen_layout.h"
#include "screens/session.h"

namespace {

using namespace noosle;

void BM_FrameFlyIn(benchmark::State& state) {
    bench::BenchProgram program;
    program.headless.setMouse(20, 460, 0);
    startUp(program.game);
    const ScreenId screens[] = {ScreenId::MainMenu, ScreenId::OptionsMenu};
    int next = 0;
    for (auto _ : state) {
        if (!program.game.session.screen.entering && !program.game.session.screen.leaving) {
            state.PauseTiming();
            enterScreen(program.game.session, screens[next]);
            next = 1 - next;
            state.ResumeTiming();
        }
        const FrameResult result = runFrame(program.game);
        benchmark::DoNotOptimize(result);
    }
}

}  // namespace

BENCHMARK(BM_FrameFlyIn)->Unit(benchmark::kMicrosecond);
