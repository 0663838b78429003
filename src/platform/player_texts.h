// Every text the player reads, by its meaning: the keys (Text) are made from po/de.po at build time, and the
// table compiled in is the language the build chose (docs/architecture.md, "A translation"). A text comes
// as code page 1252 for the page (shownText) or as UTF-8 for a terminal or the desktop (utf8Text); a
// counted text takes the form the table's plural rule gives its number. "%s" and "%d" in a text are filled
// in order by filled.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/encoding.h"
#include "platform/text_keys.h"

namespace noosle {

inline constexpr int maxPluralForms = 6;

struct TextEntry {
    int forms;  // 1, or the language's count of plural forms for a text with a number
    std::array<std::string_view, maxPluralForms> utf8;
    std::array<std::string_view, maxPluralForms> shown;  // code page 1252
};

struct TextTable {
    std::span<const TextEntry> entries;  // in the order of Text
    int (*pluralForm)(unsigned long n);
    int pluralForms;
};

// The table the build compiled in.
const TextTable& compiledTexts();

// The table the texts come from: the compiled one unless the host chose another for a whole run (a test's
// table of longer texts). Null goes back to the compiled one.
void usePlayerTexts(const TextTable* table);
const TextTable& playerTexts();

std::string_view shownText(Text key);
std::string_view utf8Text(Text key);
// The form for count; a negative count takes the form of its amount ("-1 Punkt").
std::string_view shownText(Text key, long count);
std::string_view utf8Text(Text key, long count);

// The text with each "%s" or "%d" replaced by the next value, in order; "%%" is a percent sign. A value is
// taken as it is, never searched for placeholders itself.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// A counted text with its number filled in: "3 Punkte".
std::string shownCount(Text key, long count);

}  // namespace noosle
