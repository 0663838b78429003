// Reading a big word list: Debian's German dictionary (356 000 lines) as one group, with a group line put on
// top and as it comes. Time here; the peak
// memory of a run with only this benchmark is what /usr/bin/time -v reports as its maximum resident size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench_program.h"
#include "draw/font.h"
#include "files/game_files.h"
#include "files/word_file.h"

namespace {

using namespace noosle;

constexpr const char* dictionary = "/usr/share/dict/ngerman";

void BM_ReadDictionaryAsOneGroup(benchmark::State& state) {
    bench::BenchProgram program;
    const std::string& programDir = program.game.session.resources.programDir;
    PlayerFiles& files = program.game.session.files;
    files.settings.wordFile = programDir + "/Begriffe/ngerman.txt";
    const std::string& path = files.settings.wordFile;
    {
        std::ifstream words(dictionary, std::ios::binary);
        if (!words) {
            state.SkipWithError("no dictionary at /usr/share/dict/ngerman (package wngerman)");
            return;
        }
        std::ofstream out(path, std::ios::binary);
        out << "[Deutsch]\n" << words.rdbuf();
    }
    Fonts fonts;
    loadFonts(fonts, programDir);
    for (auto _ : state) {
        loadWordFile(files, fonts);
        benchmark::DoNotOptimize(files.words.words.data());
    }
    state.counters["words"] = static_cast<double>(files.words.words.size());
}
BENCHMARK(BM_ReadDictionaryAsOneGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

// The dictionary as it comes, without a group line: one group named after the file, read in the same pass.
void BM_ReadDictionaryAsItComes(benchmark::State& state) {
    bench::BenchProgram program;
    PlayerFiles& files = program.game.session.files;
    files.settings.wordFile = dictionary;
    if (!std::ifstream(dictionary)) {
        state.SkipWithError("no dictionary at /usr/share/dict/ngerman (package wngerman)");
        return;
    }
    Fonts fonts;
    loadFonts(fonts, program.game.session.resources.programDir);
    for (auto _ : state) {
        loadWordFile(files, fonts);
        benchmark::DoNotOptimize(files.words.words.data());
    }
    state.counters["words"] = static_cast<double>(files.words.words.size());
    state.counters["groups"] = static_cast<double>(files.words.groups.size());
}
BENCHMARK(BM_ReadDictionaryAsItComes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
