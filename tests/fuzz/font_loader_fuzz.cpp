// Any bytes as a font file: decoding and drawing with the result stay inside the bitmap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "draw/font.h"
#include "draw/text.h"
#include "platform/raster.h"

using namespace noosle;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    resetPages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Font font{"Comic", {}, 0, {}};
    decodeFont(std::string_view(reinterpret_cast<const char*>(data), size), font);
    for (const int width : font.widths) {
        if (width < 0 || width > font.glyphs.maxWidth) {
            __builtin_trap();
        }
    }
    drawText(font, 600, 440, "Ag\xFC\r\x7F\xFF", 0xFFFFFF, 0x000001);
    if (textWidth(font, "\x20\xFF") != font.widths[0] + font.widths[glyphCount - 1]) {
        __builtin_trap();
    }
    return 0;
}
