#include "files/score_merge.h"

#include <algorithm>
#include <vector>

#include "files/highscores.h"

namespace noosle {

namespace {

// The entries of from that are not in without, counting equal entries: two results of the same name and
// points are two entries.
std::vector<ScoreEntry> beyond(const ScoreTable& from, const ScoreTable& without) {
    std::vector<ScoreEntry> rest(without.begin(), without.end());
    std::vector<ScoreEntry> left;
    for (const ScoreEntry& entry : from) {
        const auto same = std::find(rest.begin(), rest.end(), entry);
        if (same != rest.end()) {
            rest.erase(same);
        } else {
            left.push_back(entry);
        }
    }
    return left;
}

ScoreTable merged(const ScoreTable& base, const ScoreTable& ours, const ScoreTable& theirs) {
    std::vector<ScoreEntry> table(theirs.begin(), theirs.end());
    for (const ScoreEntry& gone : beyond(base, ours)) {
        const auto there = std::find(table.begin(), table.end(), gone);
        if (there != table.end()) {
            table.erase(there);
        }
    }
    table.resize(ranks);  // what left makes room at the bottom, as a fresh table has it
    // As a result is placed: below every entry of as many points or more.
    for (const ScoreEntry& added : beyond(ours, base)) {
        const auto place = std::find_if(table.begin(), table.end(),
                                        [&](const ScoreEntry& entry) { return entry.points < added.points; });
        if (place != table.end()) {
            table.insert(place, added);
            table.pop_back();
        }
    }
    ScoreTable out;
    std::copy(table.begin(), table.end(), out.begin());
    return out;
}

}  // namespace

std::string mergeScoreFiles(std::string_view base, std::string_view ours, std::string_view theirs) {
    const ScoreTables baseTables = parseScores(base);
    const ScoreTables ourTables = parseScores(ours);
    const ScoreTables theirTables = parseScores(theirs);
    ScoreTables out;
    for (std::size_t t = 0; t < out.size(); ++t) {
        out[t] = merged(baseTables[t], ourTables[t], theirTables[t]);
    }
    return formatScores(out);
}

}  // namespace noosle
