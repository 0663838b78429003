// Any bytes as a settings file: what is read, written back and read again is the same record, texts
// with quotes included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/settings.h"

using namespace noosle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Settings read = parseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string file = formatSettings(read);
    const Settings again = parseSettings(file);
    const bool same = again.effectsOn == read.effectsOn && again.musicOn == read.musicOn &&
                      again.fullScreen == read.fullScreen && again.speed == read.speed &&
                      again.wordFile == read.wordFile && again.wordGroup == read.wordGroup &&
                      again.musicFile == read.musicFile && again.gameMode == read.gameMode &&
                      again.timeLimit == read.timeLimit;
    if (!same || formatSettings(again) != file) {
        __builtin_trap();
    }
    return 0;
}
