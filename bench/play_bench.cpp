// The cost of one frame of the play screen, and of one with the end-of-round dialog open, run through the
// real main loop on the headless backend. Compare with BM_PageCopy of the same run.
#include <benchmark/benchmark.h>

#include "base/frame_state.h"
#include "base/resources.h"
#include "bench_program.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"

namespace {

using namespace noosle;

void startPlaying(bench::BenchProgram& program, bool withDialog) {
    HeadlessBackend& headless = program.headless;
    startUp(program.game);
    seedRandom(1);
    startRound(1);
    buildScreen(playScreen);
    headless.setMouse(600, 20, 0);
    for (int i = 0; i < 100; ++i) {
        runFrame(program.game);
    }
    if (withDialog) {
        gameState.guessed = gameState.word;  // the word is solved: its dialog opens
        for (int i = 0; i < 60 && (dialogState.opening != 0 || gameState.won == 0); ++i) {
            runFrame(program.game);
        }
    }
}

void runPlayFrames(benchmark::State& state, bool withDialog) {
    bench::BenchProgram program;
    startPlaying(program, withDialog);
    for (auto _ : state) {
        runFrame(program.game);
    }
    if (withDialog && gameState.won == 0) {
        state.SkipWithError("the dialog was not open");
    }
}

void BM_FramePlay(benchmark::State& state) { runPlayFrames(state, false); }
void BM_FramePlayDialog(benchmark::State& state) { runPlayFrames(state, true); }

}  // namespace

BENCHMARK(BM_FramePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePlayDialog)->Unit(benchmark::kMicrosecond);
