/*
 * Paints text by walking a pen along the line and setting only the ink pixels, so the background
 * stays visible between them. The centred form works out the top left corner from the text's size
 * and hands over to paintText.
 */
#include "common/text_painter.h"

#include <cmath>

namespace noosle::tools {
namespace {

// Halves go to the even neighbour, as the game centres its texts.
int halfOfRoundedEven(int twice) { return static_cast<int>(std::nearbyint(twice / 2.0)); }

}  // namespace

void paintText(Image& target, const BitmapFont& font, int x, int y, const std::string& cp1252, Colour colour) {
    int penX = x;
    for (char ch : cp1252) {
        const auto code = static_cast<unsigned char>(ch);
        // Skipped without moving the pen, just as textWidth counts such bytes as 0; the two must
        // agree or centring would be off.
        if (code < firstCode) {
            continue;
        }
        const Glyph& g = font.glyph(code);
        for (int j = 1; j <= font.height; ++j) {
            for (int k = 1; k <= g.width; ++k) {
                // Pixels outside the target are dropped, so text may overhang the edges.
                if (g.inkAt(k - 1, j - 1) && target.contains(penX + k, y + j)) {
                    target.at(penX + k, y + j) = colour;
                }
            }
        }
        penX += g.width;
    }
}

void paintTextCentred(Image& target, const BitmapFont& font, int x1, int x2, int y1, int y2,
                      const std::string& cp1252, Colour colour) {
    // A spare width of 129 gives 64.5 and so 64, while 131 gives 65.5 and so 66. With y1 equal to
    // y2 the offset is negative and the text is centred on that line.
    const int dx = halfOfRoundedEven(x2 - x1 - font.textWidth(cp1252));
    const int dy = halfOfRoundedEven(y2 - y1 - font.height);
    paintText(target, font, x1 + dx, y1 + dy, cp1252, colour);
}

}  // namespace noosle::tools
