/*
 * Tallies a word file of bracketed group headers with one term per line, and draws such tallies as
 * a single tile. readWordGroupCounts keeps the groups in file order; wordListTile works from the
 * tallies already held in Assets and does not read the file itself.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/text_painter.h"
#include "contact_sheet/sheet_context.h"

namespace noosle::tools {
namespace {

constexpr int padding = 8;
constexpr int columns = 4;
constexpr int lineGap = 6;
constexpr Colour tileColour = 0x2A2250;

}  // namespace

std::vector<WordGroupCount> readWordGroupCounts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<WordGroupCount> groups;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode leaves the carriage return of a CRLF line in place, and with it the test for
        // a closing bracket would fail.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A line [Tiere] yields Tiere. A bare [] is too short for a header and counts as a term of
        // the open group; lines before the first header are ignored.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            groups.push_back({line.substr(1, line.size() - 2), 0});
        } else if (!line.empty() && !groups.empty()) {
            ++groups.back().terms;
        }
    }
    return groups;
}

// The default word file at a glance: its size in the title, then every group with its number of terms.
Image wordListTile(const Assets& a, int width) {
    const int lineHeight = a.comic.height + lineGap;
    const int rows = (static_cast<int>(a.wordGroups.size()) + columns - 1) / columns;
    const int top = padding + a.comicBold.height + 2 * lineGap;
    Image tile = createImage(width, top + rows * lineHeight + padding);
    fillBox(tile, 0, 0, tile.width - 1, tile.height - 1, tileColour);
    int terms = 0;
    for (const WordGroupCount& g : a.wordGroups) {
        terms += g.terms;
    }
    std::ostringstream title;
    title << "Begriffe.txt: " << terms << " Begriffe in " << a.wordGroups.size() << " Gruppen";
    paintText(tile, a.comicBold, padding, padding, title.str(), textColour);
    const int columnWidth = (width - 2 * padding) / columns;
    for (std::size_t i = 0; i < a.wordGroups.size(); ++i) {
        // Groups run down each column first: ten groups give three rows, so index 4 lands in
        // column 1, row 1. Without groups rows is 0, but then the loop body does not run.
        const int x = padding + static_cast<int>(i) / rows * columnWidth;
        const int y = top + static_cast<int>(i) % rows * lineHeight;
        const WordGroupCount& g = a.wordGroups[i];
        paintText(tile, a.comic, x, y, g.name + " (" + std::to_string(g.terms) + ")", textColour);
    }
    return tile;
}

}  // namespace noosle::tools
