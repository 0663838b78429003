// Writes the click effects and the background tune of runtime/data/snd as 16-bit PCM mono WAV.
// Usage: noosle_make_sounds <repository root>
#include <cstdio>
#include <string>

#include "sounds/sounds.h"

int main(int argc, char** argv) {
    using namespace noosle::tools;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/runtime/data/snd/";
    struct Output {
        const char* file;
        int rate;
        Samples samples;
    };
    // All four sounds are made in memory before the first file is written. The rate beside each
    // must be the one its samples were made for, because writeWav only records it and does not
    // resample.
    const Output outputs[] = {
        {"pressdown.wav", effectRate, makePressDown()},
        {"active.wav", effectRate, makeActive()},
        {"inactive.wav", effectRate, makeInactive()},
        {"noosle_tune.wav", tuneRate, makeTune()},
    };
    for (const Output& out : outputs) {
        // The first failure ends the run with 1; files written before it stay.
        if (!writeWav(folder + out.file, out.rate, out.samples)) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), out.file);
            return 1;
        }
        std::printf("%s%s: %.2f s\n", folder.c_str(), out.file, static_cast<double>(out.samples.size()) / out.rate);
    }
    return 0;
}
