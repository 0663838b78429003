// The page's storage (platform/web_storage.js) hands a score save that crossed another tab's to the game's
// own merge through here; the bytes come back in memory the page frees.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "files/score_merge.h"

namespace {

std::string_view bytesAt(const char* data, int size) { return {data, static_cast<std::size_t>(size)}; }

}  // namespace

// Null when no memory is left for the answer: the page then puts its own save as it was.
extern "C" EMSCRIPTEN_KEEPALIVE char* noosle_merge_scores(const char* base, int baseSize, const char* ours,
                                                          int oursSize, const char* theirs, int theirsSize,
                                                          int* size) {
    const std::string merged =
        noosle::mergeScoreFiles(bytesAt(base, baseSize), bytesAt(ours, oursSize), bytesAt(theirs, theirsSize));
    auto* out = static_cast<char*>(std::malloc(merged.size() + 1));
    if (out != nullptr) {
        std::memcpy(out, merged.data(), merged.size());
    }
    *size = out != nullptr ? static_cast<int>(merged.size()) : 0;
    return out;
}
