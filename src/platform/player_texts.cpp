/*
 * Finds texts by key in the chosen table, or in the compiled one while none is chosen, and fills
 * values into them. Lookups ask playerTexts() anew, so a table set with usePlayerTexts counts from
 * the next call and has to outlive its use. A counted text first picks its form by the table's
 * plural rule.
 */
#include "platform/player_texts.h"

#include <algorithm>

namespace noosle {

namespace {

const TextTable* chosenTable = nullptr;  // outlives resetPlatformFloor: chosen by the host (main or a test)

const TextEntry& entryOf(Text key) {
    return playerTexts().entries[static_cast<std::size_t>(key)];
}

std::size_t formOf(const TextEntry& entry, long count) {
    if (entry.forms <= 1) {
        return 0;
    }
    // Negating as unsigned gives -3 the amount 3 and stays defined for the lowest long, where
    // -count would overflow.
    const unsigned long amount = count < 0 ? 0UL - static_cast<unsigned long>(count) : static_cast<unsigned long>(count);
    // A rule that names no form of the text is the table's fault; the last form is shown rather than none.
    return static_cast<std::size_t>(std::clamp(playerTexts().pluralForm(amount), 0, entry.forms - 1));
}

}  // namespace

void usePlayerTexts(const TextTable* table) { chosenTable = table; }

const TextTable& playerTexts() { return chosenTable != nullptr ? *chosenTable : compiledTexts(); }

std::string_view shownText(Text key) { return entryOf(key).shown[0]; }

std::string_view utf8Text(Text key) { return entryOf(key).utf8[0]; }

std::string_view shownText(Text key, long count) {
    const TextEntry& entry = entryOf(key);
    return entry.shown[formOf(entry, count)];
}

std::string_view utf8Text(Text key, long count) {
    const TextEntry& entry = entryOf(key);
    return entry.utf8[formOf(entry, count)];
}

// Values are taken in order, %s and %d alike, and are not scanned again for placeholders: "%d of
// %d%%" with 3 and 5 gives "3 of 5%". A placeholder without a value vanishes; surplus values are
// ignored.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    const std::string_view* next = values.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const char after = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (c == '%' && after == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && (after == 's' || after == 'd')) {
            if (next != values.end()) {
                out += *next++;
            }
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string shownCount(Text key, long count) { return filled(shownText(key, count), {std::to_string(count)}); }

}  // namespace noosle
