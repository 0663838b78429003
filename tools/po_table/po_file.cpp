/*
 * Reads gettext .po text into checked entries and merges a translation with its German source into
 * one table. parse goes line by line and fills a Reader, which holds the open entry and the field
 * that quoted text goes to. An entry is checked and stored when the next one starts or the text
 * ends; the header takes the same path and yields the plural rule. buildTable then combines two
 * parsed files, led by the source. A fault ends the work with a line and a message, while a
 * fallback to German just leaves a note.
 */
#include "po_table/po_file.h"

#include <cctype>
#include <map>
#include <set>

namespace noosle::po {

namespace {

constexpr int maxPluralCount = 6;  // what the game's table holds; no language gettext knows needs more

// Carriage returns count as blanks, so files with Windows line ends read the same. The result is a
// view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// A quoted string with C's escapes as gettext writes them.
bool unquote(std::string_view s, std::string& out, std::string& why) {
    // The size check catches a lone quote, which is first and last character at once. A keyword
    // with nothing after it arrives as an empty view and is refused here too.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        why = "a text must stand in double quotes";
        return false;
    }
    // What follows is appended to out, which is not cleared, so continued lines join the text
    // begun on the keyword's line.
    s = s.substr(1, s.size() - 2);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') {
            why = "a double quote inside a text must be written \\\"";
            return false;
        }
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) {
            why = "a text ends in a lone backslash";
            return false;
        }
        switch (s[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: why = std::string("unknown escape \\") + s[i]; return false;
        }
    }
    return true;
}

// The colon must follow the name directly, so a longer field name with the same beginning does not
// match. Gives an empty string when no line fits.
std::string headerField(const std::string& header, std::string_view name) {
    std::size_t at = 0;
    while (at < header.size()) {
        const std::size_t end = header.find('\n', at);
        const std::string_view line(header.data() + at, (end == std::string::npos ? header.size() : end) - at);
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::string(trimmed(line.substr(name.size() + 1)));
        }
        at = end == std::string::npos ? header.size() : end + 1;
    }
    return {};
}

bool readHeader(const std::string& header, File& file, std::string& why) {
    const std::string type = headerField(header, "Content-Type");
    if (type.find("charset=UTF-8") == std::string::npos) {
        why = "the header must say Content-Type: text/plain; charset=UTF-8";
        return false;
    }
    const std::string forms = headerField(header, "Plural-Forms");
    if (forms.empty()) {
        why = "the header has no Plural-Forms";
        return false;
    }
    const std::size_t countAt = forms.find("nplurals=");
    // The search starts behind the count, so the rule must follow it. In "nplurals=2; plural=n !=
    // 1;" atoi reads from 9 characters on and stops at the semicolon with 2; the rule begins 7
    // characters after its own match and is cut at the next semicolon, leaving "n != 1".
    const std::size_t ruleAt = forms.find("plural=", countAt == std::string::npos ? 0 : countAt + 9);
    if (countAt == std::string::npos || ruleAt == std::string::npos) {
        why = "Plural-Forms must read nplurals=N; plural=EXPRESSION;";
        return false;
    }
    file.pluralCount = std::atoi(forms.c_str() + countAt + 9);
    std::string rule = forms.substr(ruleAt + 7);
    rule = std::string(trimmed(rule.substr(0, rule.find(';'))));
    // atoi gives 0 where no digits follow, and this range refuses that as well.
    if (file.pluralCount < 1 || file.pluralCount > maxPluralCount) {
        why = "nplurals must lie between 1 and " + std::to_string(maxPluralCount);
        return false;
    }
    if (!isPluralRule(rule)) {
        why = "the plural rule \"" + rule + "\" is no expression in n";
        return false;
    }
    file.pluralRule = rule;
    return true;
}

// Accepts "title2" but not "2title" or "my_title". The casts are needed because the character
// tests are undefined for negative values, which bytes of UTF-8 letters can have.
bool isIdentifier(std::string_view s) {
    if (s.empty() || std::isalpha(static_cast<unsigned char>(s.front())) == 0) {
        return false;
    }
    for (const char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
    }
    return true;
}

// Where a keyword's strings go while an entry is read.
enum class Field { None, Context, Id, IdPlural, Form };

// The state kept from line to line. field and form point into entry, so they may be used just
// while an entry is open; nextFuzzy waits for the entry below the flag's line.
struct Reader {
    File file;
    std::optional<Entry> entry;
    bool headerSeen = false;
    bool nextFuzzy = false;
    Field field = Field::None;
    std::size_t form = 0;

    // Gives the string that quoted text goes to, or null before the first keyword. It is looked up
    // again for each line, because adding a form can move the strings in the vector.
    std::string* target() {
        switch (field) {
        case Field::Context: return &entry->context;
        case Field::Id: return &entry->id;
        case Field::IdPlural: return &entry->idPlural;
        case Field::Form: return &entry->forms[form];
        case Field::None: break;
        }
        return nullptr;
    }

    bool finish(std::string& why) {
        // Nothing is open at the first keyword of a file, which is no fault.
        if (!entry) {
            return true;
        }
        Entry done = std::move(*entry);
        entry.reset();
        if (done.forms.empty()) {
            why = "the entry has no msgstr";
            return false;
        }
        // An entry with neither context nor id is the header. Its msgstr is read for its fields,
        // and it is not added to the entries.
        if (done.context.empty() && done.id.empty()) {
            if (headerSeen) {
                why = "a second header";
                return false;
            }
            headerSeen = true;
            return readHeader(done.forms[0], file, why);
        }
        if (!isIdentifier(done.context)) {
            why = "every text needs a msgctxt of letters and digits, its key in the code";
            return false;
        }
        // An empty first form marks the text as untranslated and lets it pass, and buildTable then
        // falls back to German. Once the first is filled, an empty form after it is a fault.
        for (const std::string& f : done.forms) {
            if (f.empty() && !done.forms.front().empty()) {
                why = "a counted text lacks one of its forms";
                return false;
            }
        }
        file.entries.push_back(std::move(done));
        return true;
    }
};

}  // namespace

std::optional<File> parse(std::string_view text, Error& error) {
    Reader r;
    int lineNumber = 0;
    int entryLine = 0;
    std::string why;
    // Takes its message from why, which must therefore be set before the call.
    const auto fail = [&](int line) {
        error = {line, why};
        return std::nullopt;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        // The last line may lack its newline; the view then runs to the end of the text, and the
        // next step ends the loop.
        const std::string_view line = trimmed(text.substr(at, (end == std::string_view::npos ? text.size() : end) - at));
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        // The fuzzy flag stands above its entry, so it is kept until that entry opens. Other
        // comment lines, among them old entries marked "#~", are skipped.
        if (line.front() == '#') {
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                r.nextFuzzy = true;
            }
            continue;
        }
        if (line.front() == '"') {
            std::string* target = r.target();
            if (target == nullptr) {
                why = "a continued text without a keyword before it";
                return fail(lineNumber);
            }
            if (!unquote(line, *target, why)) {
                return fail(lineNumber);
            }
            continue;
        }
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : trimmed(line.substr(space));
        // A msgid right after msgctxt belongs to the entry already open. Elsewhere it opens one
        // itself, as in the header, which has no context.
        const bool startsEntry = keyword == "msgctxt" || (keyword == "msgid" && !(r.entry && r.field == Field::Context));
        if (startsEntry) {
            if (!r.finish(why)) {
                // The fault lies in the entry that just ended, so its first line is reported;
                // entryLine moves on only afterwards.
                return fail(entryLine);
            }
            r.entry = Entry{};
            r.entry->line = lineNumber;
            r.entry->fuzzy = r.nextFuzzy;
            r.nextFuzzy = false;
            entryLine = lineNumber;
        }
        if (!r.entry) {
            why = "\"" + std::string(keyword) + "\" before msgid";
            return fail(lineNumber);
        }
        if (keyword == "msgctxt") {
            r.field = Field::Context;
        } else if (keyword == "msgid") {
            r.field = Field::Id;
        } else if (keyword == "msgid_plural" && r.field == Field::Id) {
            // Accepted just after msgid, so the plural source is known before the forms and
            // decides which kind of msgstr may follow.
            r.field = Field::IdPlural;
        } else if (keyword == "msgstr" && r.entry->idPlural.empty() && r.entry->forms.empty()) {
            r.field = Field::Form;
            r.form = 0;
            r.entry->forms.emplace_back();
        } else if (keyword.starts_with("msgstr[") && keyword.ends_with("]") && !r.entry->idPlural.empty() &&
                   keyword.substr(7, keyword.size() - 8) == std::to_string(r.entry->forms.size())) {
            // The index must equal the number of forms so far, which makes them run 0, 1, 2
            // without gaps or repeats. From "msgstr[1]" the 7 characters before the index and the
            // closing bracket are cut, leaving "1", which fits when one form is stored.
            r.field = Field::Form;
            r.form = r.entry->forms.size();
            r.entry->forms.emplace_back();
        } else {
            why = "\"" + std::string(keyword) + "\" out of place";
            return fail(lineNumber);
        }
        if (!unquote(rest, *r.target(), why)) {
            return fail(lineNumber);
        }
    }
    // No further keyword closes the last entry, so it is closed here.
    if (!r.finish(why)) {
        return fail(entryLine);
    }
    if (!r.headerSeen) {
        why = "no header with the Plural-Forms";
        return fail(1);
    }
    // Compared at the end, because the header may stand after entries and its count is not known
    // until it has been read.
    for (Entry& e : r.file.entries) {
        if (e.counted() && static_cast<int>(e.forms.size()) != r.file.pluralCount) {
            why = "a counted text needs " + std::to_string(r.file.pluralCount) + " forms, as nplurals says";
            return fail(e.line);
        }
    }
    return std::move(r.file);
}

std::string placeholders(std::string_view text) {
    std::string found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        // A "%" at the very end sees '\0' here and is reported as '?'. Stepping over both
        // characters of "%%" keeps the second from starting a placeholder, so "100%%d" yields
        // nothing.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == '%') {
            ++i;
        } else {
            found += next == 's' || next == 'd' ? next : '?';
            ++i;
        }
    }
    return found;
}

bool isPluralRule(std::string_view rule) {
    if (trimmed(rule).empty()) {
        return false;
    }
    int depth = 0;
    for (const char c : rule) {
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // Falling below zero refuses ")n(", whose parentheses match in number but not in
            // order.
            if (--depth < 0) {
                return false;
            }
        } else if (std::string_view("n0123456789 ?:!=<>&|%+-*/").find(c) == std::string_view::npos) {
            return false;
        }
    }
    return depth == 0;
}

namespace {

// A translated text may drop the number in a singular form ("one point"), but never add or swap a
// placeholder: the game fills them in order.
bool placeholdersFit(const std::string& source, const std::string& translated) {
    // For "sd" a translation may have "sd" or "s", but not "ds" or "d". Numbers are dropped all
    // together or not at all: "dd" allows none, but not a single one.
    const std::string want = placeholders(source);
    const std::string have = placeholders(translated);
    if (have.find('?') != std::string::npos) {
        return false;
    }
    std::string withoutNumbers;
    for (const char c : want) {
        if (c != 'd') {
            withoutNumbers += c;
        }
    }
    return have == want || have == withoutNumbers;
}

}  // namespace

std::optional<Table> buildTable(const File& source, const File& translation, std::vector<std::string>& notes,
                                Error& error) {
    // Holds pointers into translation.entries, which stays unchanged during this function.
    std::map<std::string, const Entry*> translated;
    for (const Entry& e : translation.entries) {
        if (!translated.emplace(e.context, &e).second) {
            error = {e.line, "the key " + e.context + " stands twice"};
            return std::nullopt;
        }
    }
    Table table;
    table.pluralCount = translation.pluralCount;
    table.pluralRule = translation.pluralRule;
    // Finds doubled keys in the source now and, at the end, translated keys that the source lacks.
    std::set<std::string> keys;
    for (const Entry& s : source.entries) {
        if (!keys.insert(s.context).second) {
            error = {s.line, "the key " + s.context + " stands twice"};
            return std::nullopt;
        }
        // A counted text is measured against its plural, since a singular such as "one point" may
        // hold no number.
        const std::string& numbered = s.counted() ? s.idPlural : s.id;
        for (const std::string& form : s.forms) {
            if (!placeholdersFit(numbered, form)) {
                error = {s.line, "the key " + s.context + " fills other placeholders than its msgid"};
                return std::nullopt;
            }
        }
        TableEntry out{s.context, {}};
        const auto found = translated.find(s.context);
        const Entry* t = found == translated.end() ? nullptr : found->second;
        std::string fallback;
        // The first case that applies names the fallback. These tests come before the placeholder
        // check, so an outdated or fuzzy text with wrong placeholders leaves a note and does not
        // stop the build.
        if (t == nullptr) {
            fallback = "untranslated";
        } else if (t->fuzzy) {
            fallback = "fuzzy";
        } else if (t->id != s.id || t->idPlural != s.idPlural) {
            fallback = "translated from an older German text";
        } else if (t->forms.front().empty()) {
            fallback = "untranslated";
        } else {
            // Both plural sources are equal here, so for a counted text parse has already compared
            // the number of forms with the translation's plural count.
            for (const std::string& form : t->forms) {
                if (!placeholdersFit(numbered, form)) {
                    error = {t->line, "the key " + s.context + " fills other placeholders than its msgid"};
                    return std::nullopt;
                }
            }
            out.forms = t->forms;
        }
        if (!fallback.empty()) {
            notes.push_back(s.context + ": " + fallback + ", shown in German");
            // German's own forms, in as many forms as the language counts: its singular for the first,
            // its plural for the others, as gettext shows an untranslated counted text.
            if (s.counted()) {
                // A language with three forms gets singular, plural, plural; one with a single
                // form gets the singular alone.
                for (int i = 0; i < table.pluralCount; ++i) {
                    out.forms.push_back(i == 0 ? s.id : s.idPlural);
                }
            } else {
                out.forms.push_back(s.id);
            }
        }
        table.entries.push_back(std::move(out));
    }
    // Keys unknown to the source are no fault; they are noted and stay out of the table.
    for (const Entry& t : translation.entries) {
        if (!keys.contains(t.context)) {
            notes.push_back(t.context + ": no such text in the German source, left out");
        }
    }
    return table;
}

}  // namespace noosle::po
