// Turns the UTF-8 word list beside this file into the game's default word file
// runtime/Begriffe/Begriffe.txt (code page 1252, CR LF), refusing anything the game could not play.
// Usage: noosle_make_words <repository root>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/vxfnt.h"
#include "files/word_file.h"

namespace {

using noosle::tools::BitmapFont;

constexpr int maxGroupNameWidth = 130;  // wider names are cut with "..." by the game
constexpr int termWidthLimit = 550;     // terms this wide or wider are dropped by the game
constexpr const char* sourceFile = "/tools/words/begriffe.utf8.txt";
constexpr const char* targetFile = "/runtime/Begriffe/Begriffe.txt";

// Checks the list line by line in file order: header opens a group, and term judges a text against
// the group opened last. Problems are reported and counted instead of ending the run, so one run
// shows them all. The fonts are held by reference and must outlive the checker.
struct Checker {
    const BitmapFont& regular;
    const BitmapFont& bold;
    // Holds the folded form of the terms, and only for the current group.
    std::set<std::string> termsOfGroup;
    std::string group;
    int errors = 0;

    void fail(const std::string& line, const char* why) {
        std::fprintf(stderr, "%s: %s\n", line.c_str(), why);
        ++errors;
    }

    // Takes an unsigned char because the bytes beyond ASCII would be negative in a signed char and
    // match none of the values below.
    static bool isLetter(unsigned char c) {
        constexpr unsigned char umlautsAndSharpS[] = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return true;
        }
        for (unsigned char u : umlautsAndSharpS) {
            if (c == u) {
                return true;
            }
        }
        return false;
    }

    // Letters and single blanks between words: every term can be solved on the letter board.
    static bool playable(const std::string& term) {
        if (term.empty() || term.front() == ' ' || term.back() == ' ' || term.find("  ") != std::string::npos) {
            return false;
        }
        for (char ch : term) {
            if (ch != ' ' && !isLetter(static_cast<unsigned char>(ch))) {
                return false;
            }
        }
        return true;
    }

    void header(const std::string& utf8, const std::string& name) {
        group = name;
        // Starting afresh here lets the same term stand in two different groups.
        termsOfGroup.clear();
        if (regular.textWidth(name) > maxGroupNameWidth) {
            fail(utf8, "group name too wide");
        }
    }

    void term(const std::string& utf8, const std::string& cp1252) {
        // Empty only until the first header, since main passes no header with an empty name.
        if (group.empty()) {
            fail(utf8, "term before the first group");
        }
        if (!playable(cp1252)) {
            fail(utf8, "not only letters and single blanks");
        }
        // The limit itself is already too wide: 549 passes, 550 is refused. A group name, by
        // contrast, may be exactly maxGroupNameWidth wide.
        if (bold.textWidth(cp1252) >= termWidthLimit) {
            fail(utf8, "term too wide");
        }
        // Folded, because "Masse" and "Maße" are the same word on the board.
        if (!termsOfGroup.insert(noosle::foldWord(cp1252)).second) {
            fail(utf8, "term twice in its group");
        }
    }
};

bool loadFonts(const std::string& root, BitmapFont& regular, BitmapFont& bold) {
    const auto r = noosle::tools::loadFont(root + "/runtime/data/font/comic.vxfnt");
    const auto b = noosle::tools::loadFont(root + "/runtime/data/font/comic_bold.vxfnt");
    if (!r || !b) {
        std::fprintf(stderr, "the fonts are missing: make them first\n");
        return false;
    }
    // Assigned only once both fonts have loaded, so a failure leaves the caller's fonts untouched.
    regular = *r;
    bold = *b;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    BitmapFont regular;
    BitmapFont bold;
    if (!loadFonts(root, regular, bold)) {
        return 1;
    }
    std::ifstream in(root + sourceFile);
    Checker checker{regular, bold, {}, {}, 0};
    std::ostringstream out;
    std::string line;
    int terms = 0;
    while (std::getline(in, line)) {
        const auto converted = noosle::tools::utf8ToCp1252(line);
        if (!converted) {
            checker.fail(line, "not representable in code page 1252");
            // The line is neither checked further nor counted as a term. If it was meant as a
            // header, the terms after it are still checked against the previous group.
            continue;
        }
        // "[Tiere]" opens the group "Tiere". A bare "[]" is too short for a header and goes to
        // term, which refuses it for its brackets.
        const bool isHeader = converted->size() > 2 && converted->front() == '[' && converted->back() == ']';
        if (isHeader) {
            checker.header(line, converted->substr(1, converted->size() - 2));
        } else {
            checker.term(line, *converted);
            ++terms;
        }
        // Refused lines are collected too, which does no harm: a single error keeps the whole text
        // from being written.
        out << *converted << "\r\n";
    }
    // A source file that cannot be opened yields no lines, so it ends here with 0 terms and the
    // old word file is kept.
    if (checker.errors > 0 || terms == 0) {
        std::fprintf(stderr, "word file not written: %d problem(s)\n", checker.errors);
        return 1;
    }
    // Binary mode, because text mode on Windows would turn each CR LF into CR CR LF.
    std::ofstream(root + targetFile, std::ios::binary) << out.str();
    std::printf("%s: %d terms\n", (root + targetFile).c_str(), terms);
    return 0;
}
