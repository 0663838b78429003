// Runs a fixed number of frames of one scene, for an instruction counter (valgrind --tool=callgrind): the
// difference between two runs of different length is what those extra frames cost, start-up left out. Prints
// how much of the page the frames repainted and sent, on average.
//   noosle_frames menu|options|play|dialog <frames>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "../bench_program.h"

int main(int argc, char** argv) {
    using namespace noosle;
    const std::string_view scene = argc > 1 ? argv[1] : "";
    const long frames = argc > 2 ? std::strtol(argv[2], nullptr, 10) : -1;
    if (frames < 0 || (scene != "menu" && scene != "options" && scene != "play" && scene != "dialog")) {
        std::fprintf(stderr, "usage: noosle_frames menu|options|play|dialog <frames>\n");
        return 2;
    }
    bench::BenchProgram program;
    const bool settled = scene == "menu"      ? bench::settleOnMenu(program, ScreenId::MainMenu)
                         : scene == "options" ? bench::settleOnMenu(program, ScreenId::OptionsMenu)
                                              : bench::settleOnPlay(program, scene == "dialog");
    if (!settled) {
        std::fprintf(stderr, "noosle_frames: the scene did not come to rest\n");
        return 1;
    }
    long long area = 0;
    long long rectangles = 0;
    for (long i = 0; i < frames; ++i) {
        if (runFrame(program.game) != FrameResult::Continue) {
            std::fprintf(stderr, "noosle_frames: the game ended\n");
            return 1;
        }
        for (const PageRect& r : program.headless.lastChanged) {
            area += static_cast<long long>(r.w) * r.h;
        }
        rectangles += static_cast<long long>(program.headless.lastChanged.size());
    }
    if (frames > 0) {
        std::printf("%s: %.1f %% of the page sent a frame, in %.1f rectangles\n", argv[1],
                    100.0 * static_cast<double>(area) / static_cast<double>(frames) / (pageWidth * pageHeight),
                    static_cast<double>(rectangles) / static_cast<double>(frames));
    }
    return 0;
}
