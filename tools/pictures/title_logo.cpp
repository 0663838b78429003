// The name "Noosle" as a logo: Comic Neue Bold in warm yellow with a dark outline and a soft drop
// shadow, sized to fill the picture. It is drawn straight over the background near its top.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/canvas.h"
#include "pictures/palette_and_matte.h"
#include "pictures/pictures.h"

namespace noosle::tools {
namespace {

constexpr int width = 215;
constexpr int height = 43;
constexpr int placedX = 200;
// The edges are smoothed for the middle of that range.
constexpr int placedY = 35;  // the picture moves between 30 and 40 on the play screen
// The outline reaches 2 pixels past the ink and the shadow lies another 2 to the right and down,
// which makes 4.
constexpr int margin = 4;    // room for outline and shadow
constexpr float outlineRadius = 2.2f;
constexpr const char* name = "Noosle";

using Mask = std::vector<float>;

// The bounds start inverted, so the first inked pixel sets all four.
struct Ink {
    Mask mask = Mask(static_cast<std::size_t>(width) * height, 0.0f);
    int left = 1 << 20;
    int right = -(1 << 20);
    int top = 1 << 20;
    int bottom = -(1 << 20);
};

// Renders the name with its pen starting at (penX, baseline); records the ink's bounding box.
Ink renderName(FT_Face face, int penX, int baseline) {
    Ink ink;
    for (const char* p = name; *p != '\0'; ++p) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(*p), FT_LOAD_RENDER) != 0) {
            throw std::runtime_error("cannot render the title");
        }
        // The next FT_Load_Char reuses this slot, so the glyph's pixels are copied into the mask
        // before the loop moves on.
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        const int x0 = penX + slot->bitmap_left;
        // FreeType counts bitmap_top upwards from the baseline while rows here count downwards,
        // hence the minus.
        const int y0 = baseline - slot->bitmap_top;
        for (int by = 0; by < static_cast<int>(bm.rows); ++by) {
            for (int bx = 0; bx < static_cast<int>(bm.width); ++bx) {
                const float v = bm.buffer[by * bm.pitch + bx] / 255.0f;
                if (v <= 0) {
                    continue;
                }
                const int x = x0 + bx;
                const int y = y0 + by;
                // The box also grows for pixels outside the mask. A trial at size 64 overruns the
                // 43 rows, and its true extent is needed to reject it.
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                if (x >= 0 && y >= 0 && x < width && y < height) {
                    float& m = ink.mask[static_cast<std::size_t>(y) * width + x];
                    // Where neighbouring glyphs overlap, the stronger coverage stays.
                    m = std::max(m, v);
                }
            }
        }
        // The advance is in 64ths of a pixel, and adding 32 rounds it to the nearest: 1000 gives
        // 1032 >> 6 = 16.
        penX += static_cast<int>((slot->advance.x + 32) >> 6);
    }
    return ink;
}

// The largest size whose ink fits inside the margins, then placed centred.
Mask fittedName(FT_Face face) {
    // Tries sizes 64 down to 11 and takes the first whose ink is at most 207 by 35 pixels.
    for (int size = 64; size > 10; --size) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
        const Ink probe = renderName(face, 0, size);
        const int inkW = probe.right - probe.left + 1;
        const int inkH = probe.bottom - probe.top + 1;
        if (inkW <= width - 2 * margin && inkH <= height - 2 * margin) {
            // Taking off the probe's own offset centres the ink and not the pen. With ink 201 wide
            // starting at 2, the pen goes to 7 - 2 = 5 and the ink covers columns 7 to 207, with 7
            // free on both sides.
            const int penX = (width - inkW) / 2 - probe.left;
            // The probe's baseline was size, so this moves it by the distance from the probe's top
            // to the wanted top. At size 40 with ink 31 high and its top at 9, the result is 40 +
            // 6 - 9 = 37.
            const int baseline = size + (height - inkH) / 2 - probe.top;
            return renderName(face, penX, baseline).mask;
        }
    }
    throw std::runtime_error("the title does not fit");
}

// Each pixel takes the strongest weighted coverage found within reach, which thickens the letters
// evenly in all directions.
Mask dilated(const Mask& mask, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    Mask out(mask.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height) {
                        continue;
                    }
                    // The weight fades over one pixel for a soft rim. With radius 2.2 a neighbour
                    // 1 away counts fully, one 2 away counts 0.7 and one 3 away nothing.
                    const float weight = std::clamp(radius + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
                    best = std::max(best, mask[static_cast<std::size_t>(sy) * width + sx] * weight);
                }
            }
            out[static_cast<std::size_t>(y) * width + x] = best;
        }
    }
    return out;
}

Mask shiftedMask(const Mask& mask, int dx, int dy) {
    Mask out(mask.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Reads backwards from the target pixel; what would come from outside the mask stays
            // 0.
            const int sx = x - dx;
            const int sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < width && sy < height) {
                out[static_cast<std::size_t>(y) * width + x] = mask[static_cast<std::size_t>(sy) * width + sx];
            }
        }
    }
    return out;
}

Mask nameMask(const std::string& fontPath) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) {
        throw std::runtime_error("cannot open " + fontPath);
    }
    Mask mask = fittedName(face);
    // The face goes before the library that owns it. The mask is a separate copy and outlives
    // both.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return mask;
}

}  // namespace

Image makeTitle(const Image& background, const std::string& boldFontPath) {
    const Mask letters = nameMask(boldFontPath);
    const Mask outline = dilated(letters, outlineRadius);
    Canvas canvas(width, height);
    // Painted from back to front: the shadow is the outline's shape moved by 2 and weakened, then
    // come the outline and the letters. Another order would cover the letters.
    canvas.fillCoverage(shiftedMask(outline, 2, 2), solid(rgb(0x080418)), 0.55f);
    canvas.fillCoverage(outline, solid(palette::outline));
    canvas.fillCoverage(letters, verticalGradient(rgb(0xFFF4B0), rgb(0xFFA83C), margin, height - margin));
    return canvas.flatten(backgroundMatte(background, placedX, placedY));
}

}  // namespace noosle::tools
