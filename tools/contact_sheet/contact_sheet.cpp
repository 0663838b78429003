// Composes the committed pictures and fonts into one sheet the way the game lays them out:
// main menu, play screen, a round-end dialog, credits, all eleven gallows, both glyph tables and the
// groups of the default word file with their sizes.
// Usage: noosle_contact_sheet <repository root> <output .bmp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "contact_sheet/sheet_context.h"
#include "platform/headless_backend.h"

namespace {

using noosle::Image;

constexpr int gap = 20;
constexpr int gallowsPerRow = 6;
// Two pages side by side with a gap before, between and after them.
constexpr int sheetWidth = gap + 2 * (noosle::pageWidth + gap);
constexpr noosle::Colour sheetColour = 0x3A3A3A;

// Parts that reach past the sheet are clipped, and the mask keeps only the colour bits of each
// pixel.
void copyInto(Image& sheet, int x, int y, const Image& part) {
    for (int j = 0; j < part.height; ++j) {
        for (int i = 0; i < part.width; ++i) {
            if (sheet.contains(x + i, y + j)) {
                sheet.at(x + i, y + j) = part.at(i, j) & noosle::rgbMask;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace noosle::tools;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <repository root> <output .bmp>\n", argv[0]);
        return 2;
    }
    // A failed load throws and ends here with its message and exit code 1, as does a failed save
    // without a message; wrong arguments give 2.
    try {
        const Assets a = loadAssets(argv[1]);
        const int right = gap + noosle::pageWidth + gap;
        const int secondRow = gap + noosle::pageHeight + gap;
        const int gallowsRow = secondRow + noosle::pageHeight + gap;
        // Eleven gallows at six to a row fill two rows of 220 pixels.
        const int glyphRow = gallowsRow + 2 * 220 + gap;
        // The glyph tables and the word list are drawn before the sheet exists, because their
        // heights decide where the rows below start and how tall the sheet must be.
        const Image glyphs = glyphTable(a.comic, 32);
        const Image boldGlyphs = glyphTable(a.comicBold, 32);
        // The taller of the two tables sets the row's height, so the word list overlaps neither.
        const int wordRow = glyphRow + std::max(glyphs.height, boldGlyphs.height) + gap;
        const Image words = wordListTile(a, sheetWidth - 2 * gap);
        const int sheetHeight = wordRow + words.height + gap;
        Image sheet = noosle::createImage(sheetWidth, sheetHeight);
        noosle::fillBox(sheet, 0, 0, sheetWidth - 1, sheetHeight - 1, sheetColour);
        noosle::resetPages();
        // The screens share one work page, so each has to be copied to the sheet before the next
        // is composed over it.
        composeMainMenu(a);
        copyInto(sheet, gap, gap, noosle::workPage());
        composePlayScreen(a, 6);
        copyInto(sheet, right, gap, noosle::workPage());
        composeDialog(a);
        copyInto(sheet, gap, secondRow, noosle::workPage());
        composeCredits(a);
        copyInto(sheet, right, secondRow, noosle::workPage());
        for (int stage = 1; stage <= 11; ++stage) {
            // Stage 6 lands in column 5 of row 0, stage 7 in column 0 of row 1.
            const int col = (stage - 1) % gallowsPerRow;
            const int row = (stage - 1) / gallowsPerRow;
            copyInto(sheet, gap + col * 220, gallowsRow + row * 220, gallowsTile(a, stage));
        }
        copyInto(sheet, gap, glyphRow, glyphs);
        copyInto(sheet, right, glyphRow, boldGlyphs);
        copyInto(sheet, gap, wordRow, words);
        return noosle::saveBitmap(argv[2], sheet) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
