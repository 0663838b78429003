// A word file's terms as the game deals them: read, measured and kept by files/word_file, dealt by the rules.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace noosle {

struct WordEntry {
    std::string group;
    std::string word;
};

// The group the game deals from: one of the file's groups, all of them, or one drawn anew for every deck;
// none while the stored group has not been found in the file (or the file has no group).
struct GroupChoice {
    enum class Kind { None, One, All, Random };
    Kind kind = Kind::None;
    std::size_t group = 0;  // the group's index, for One

    bool operator==(const GroupChoice&) const = default;
};

// A word file as read: its playable terms and its groups, each list from 0, and the group chosen in them.
struct WordLists {
    std::vector<WordEntry> words;     // in the file's order
    std::vector<std::string> groups;  // each group once, in the order it first came
    GroupChoice group;
};

}  // namespace noosle
