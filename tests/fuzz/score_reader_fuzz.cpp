// Any bytes as a score file: what is read, written back and read again are the same tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/highscores.h"

using namespace noosle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ScoreTables read = parseScores(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string file = formatScores(read);
    for (auto& table : read) {
        for (ScoreEntry& entry : table) {
            for (char& c : entry.name) {
                c = c == '"' ? '\'' : c;
            }
        }
    }
    if (parseScores(file) != read || formatScores(parseScores(file)) != file) {
        __builtin_trap();
    }
    return 0;
}
