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
    resetFonts();
    fontTable.push_back(FontEntry{"Comic", {}, 0});
    decodeFont(std::string_view(reinterpret_cast<const char*>(data), size), fontTable.back(), comicGlyphs);
    for (const int width : fontTable.back().widths) {
        if (width < 0 || width > comicGlyphs.maxWidth) {
            __builtin_trap();
        }
    }
    selectFont("Comic");
    drawText(600, 440, "Ag\xFC\r\x7F\xFF", 0xFFFFFF, 0x000001);
    if (textWidth("\x20\xFF") != fontTable.back().widths[0] + fontTable.back().widths[glyphCount - 1]) {
        __builtin_trap();
    }
    return 0;
}
