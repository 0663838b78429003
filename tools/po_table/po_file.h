// A gettext .po file as the player's text table reads it: its entries with their context, source text,
// plural source and translated forms, and the header's plural rule. What the table needs is checked here,
// so that a translator's mistake stops the build with the file's line instead of showing a wrong text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace noosle::po {

struct Entry {
    int line = 0;              // where the entry starts, for messages
    std::string context;       // msgctxt: the text's meaning, the key in the code
    std::string id;            // msgid: the German text
    std::string idPlural;      // msgid_plural; empty for a text without a number
    std::vector<std::string> forms;  // msgstr, or msgstr[0..n-1] of a counted text
    bool fuzzy = false;        // "#, fuzzy": a translator's guess, not to be shown
    bool counted() const { return !idPlural.empty(); }
};

struct File {
    std::vector<Entry> entries;  // without the header
    int pluralCount = 1;         // nplurals
    std::string pluralRule;      // the C expression in n after "plural="
};

struct Error {
    int line;
    std::string message;
};

// Reads a .po file's text. On a fault, returns nothing and says where in error.
std::optional<File> parse(std::string_view text, Error& error);

// The %s and %d of a text in order, as one character each ("sd"); a lone "%" or another conversion is
// reported as '?', and "%%" is no placeholder.
std::string placeholders(std::string_view text);

// True for an expression made of n, numbers, parentheses and C's arithmetic, comparison, logical and
// conditional operators: what a Plural-Forms rule may hold, and nothing that would mean else in C++.
bool isPluralRule(std::string_view rule);

// The whole table, checked: every entry of the source (German) in key order, each with its texts taken
// from the translation where it has a usable one and from the source where not. notes collects what
// fell back to German and why.
struct TableEntry {
    std::string key;
    std::vector<std::string> forms;  // one, or the translation's plural count for a counted text
};

struct Table {
    int pluralCount = 1;
    std::string pluralRule;
    std::vector<TableEntry> entries;
};

std::optional<Table> buildTable(const File& source, const File& translation, std::vector<std::string>& notes,
                                Error& error);

}  // namespace noosle::po
