// The cost of one frame of the play screen, and of one with the end-of-round dialog open, run through the
// real main loop on the headless backend. Compare with BM_PageCopy of the same run.
#include <benchmark/benchmark.h>

#include "base/frame_state.h"
#include "base/resources.h"
#include "bench_program.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "rules/game.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"
#include "screens/session.h"

namespace {

using namespace noosle;

void startPlaying(bench::BenchProgram& program, bool withDialog) {
    HeadlessBackend& headless = program.headless;
    startUp(program.game);
    seedRandom(1);
    GameState& game = program.game.session.game.state;
    startRound(program.game.session.game, program.game.session.files.words, RoundStart::NewGame);
    enterScreen(program.game.session, playScreen);
    headless.setMouse(600, 20, 0);
    for (int i = 0; i < 100; ++i) {
        runFrame(program.game);
    }
    if (withDialog) {
        game.guessed = game.word;  // the word is solved: its dialog opens
        for (int i = 0; i < 60 && (dialogState.opening != 0 || game.won == Latch::Open); ++i) {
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
    if (withDialog && program.game.session.game.state.won == Latch::Open) {
        state.SkipWithError("the dialog was not open");
    }
}

void BM_FramePlay(benchmark::State& state) { runPlayFrames(state, false); }
void BM_FramePlayDialog(benchmark::State& state) { runPlayFrames(state, true); }

}  // namespace

BENCHMARK(BM_FramePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramePlayDialog)->Unit(benchmark::kMicrosecond);
