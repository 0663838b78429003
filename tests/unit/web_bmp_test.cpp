// The browser build's BMP reader against SDL's, which the desktop uses: the same pixels from the game's own
// pictures and from every depth and row order, and the same refusals.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/web_bmp.h"

namespace noosle {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the lowest byte first, as BMP files store numbers, whatever the byte order of the
// machine. The four bytes from "at" must lie within the file.
void put32(Bytes& file, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        file[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    }
}

// A BMP of the given depth: direct colours, or indices into the palette given.
Bytes bmpOf(int width, int height, int bits, bool topDown, const std::vector<Colour>& pixels,
            const std::vector<Colour>& palette) {
    // Rows are filled up to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 words, so 16 bytes with one of padding. At 1 bit a pixel the same 5 pixels take 4
    // bytes.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    // The two headers take 14 + 40 = 54 bytes, and each palette entry 4 more. The pixels follow
    // directly.
    const std::size_t offset = 54 + palette.size() * 4;
    Bytes file(offset + static_cast<std::size_t>(rowBytes * height), 0);
    file[0] = 'B';
    file[1] = 'M';
    put32(file, 2, static_cast<std::uint32_t>(file.size()));
    put32(file, 10, static_cast<std::uint32_t>(offset));
    put32(file, 14, 40);
    put32(file, 18, static_cast<std::uint32_t>(width));
    // A negative height is how a BMP says that its first stored row is the top one.
    put32(file, 22, static_cast<std::uint32_t>(topDown ? -height : height));
    file[26] = 1;
    file[28] = static_cast<unsigned char>(bits);
    put32(file, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        put32(file, 54 + i * 4, palette[i]);
    }
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the last picture row first: with 3 rows, row 0 of the picture goes
        // to place 2.
        unsigned char* row = &file[offset + static_cast<std::size_t>((topDown ? y : height - 1 - y) * rowBytes)];
        for (int x = 0; x < width; ++x) {
            const Colour c = pixels[static_cast<std::size_t>(y * width + x)];
            if (bits >= 24) {
                // At 24 bits the fourth byte written is a zero that falls on the next pixel, so
                // the pixels must be written from left to right. After the last one it falls on
                // the padding, which the width of 5 used here provides.
                put32(file, static_cast<std::size_t>(row - file.data() + x * bits / 8), c);  // B, G, R(, 0)
                continue;
            }
            std::size_t index = 0;
            // The colour must stand in the palette, as the search ends on nothing but a match.
            while (palette[index] != c) {
                ++index;
            }
            const int bit = x * bits;
            // The leftmost pixel takes the highest bits of a byte. At 4 bits pixel 0 is shifted by
            // 4 and pixel 1 by 8 - 4 - 4 = 0; at 1 bit pixel 3 is shifted by 4. The row starts as
            // zeros, so or-ing is enough.
            row[bit / 8] |= static_cast<unsigned char>(index << (8 - bits - bit % 8));
        }
    }
    return file;
}

// Each call begins with a fresh image, so whatever differs from the transparent colour was put
// there by this decoding.
Image decoded(const Bytes& file, int width, int height, BitmapLoad& result) {
    Image image = createImage(width, height);
    result = decodeBmp(file.data(), file.size(), image);
    return image;
}

Image decodedBySdl(const Bytes& file, int width, int height) {
    Image image = createImage(width, height);
    EXPECT_EQ(loadBitmapFromMemory(file.data(), file.size(), image), BitmapLoad::Loaded);
    return image;
}

// Five columns and three rows, every pixel of a column differing, so a shifted bit or a flipped row shows.
const std::vector<Colour> sample = {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xFFFFFF,
                                    0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF, 0xFFFFFF,
                                    0x000000, 0x000000, 0xFFFFFF, 0x000000, 0x000000};
// Fifteen different colours, so any two pixels or channels changed over show. They also serve as
// their own palette, and fifteen still fit the sixteen indices of 4 bits.
const std::vector<Colour> colourful = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFF00FF,
                                       0xABCDEF, 0x010203, 0x808080, 0x00FFFF, 0xFFFF00,
                                       0x654321, 0x102030, 0xFEDCBA, 0x7F7F7F, 0x0A0B0C};

TEST(WebBmp, EveryDepthAndRowOrderReadsAsSdlReadsIt) {
    struct Case {
        int bits;
        const std::vector<Colour>& pixels;
        std::vector<Colour> palette;
    };
    const Case cases[] = {
        {1, sample, {0x000000, 0xFFFFFF}},
        {4, colourful, colourful},
        {8, colourful, colourful},
        {24, colourful, {}},
        {32, colourful, {}},
    };
    for (const Case& c : cases) {
        for (const bool topDown : {false, true}) {
            const Bytes file = bmpOf(5, 3, c.bits, topDown, c.pixels, c.palette);
            // Starts as a failure, so Loaded can come from nowhere but the decoder.
            BitmapLoad result = BitmapLoad::NotOpened;
            const Image ours = decoded(file, 5, 3, result);
            ASSERT_EQ(result, BitmapLoad::Loaded) << c.bits << " bits";
            // Compared with the source pixels as well as with SDL's result, so that a mistake in
            // the file made here is not hidden by two readers agreeing on it.
            EXPECT_EQ(ours.pixels, c.pixels) << c.bits << " bits, top-down " << topDown;
            EXPECT_EQ(ours.pixels, decodedBySdl(file, 5, 3).pixels) << c.bits << " bits, top-down " << topDown;
        }
    }
}

TEST(WebBmp, TheGamesPicturesReadAsSdlReadsThem) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NOOSLE_SOURCE_DIR "/runtime/data/img")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_GE(file.size(), 26u);
        // Takes the size from the header, because the image must exist before decoding. Two bytes
        // of each field are read, lowest first, which serves sizes up to 65535 and a positive
        // height.
        const int width = file[18] | (file[19] << 8);
        const int height = file[22] | (file[23] << 8);
        BitmapLoad result = BitmapLoad::NotOpened;
        const Image ours = decoded(file, width, height, result);
        EXPECT_EQ(result, BitmapLoad::Loaded) << entry.path();
        EXPECT_EQ(ours.pixels, decodedBySdl(file, width, height).pixels) << entry.path();
        ++pictures;
    }
    // Without a lower bound an empty folder would pass.
    EXPECT_GE(pictures, 11);  // the background, the title, the buttons and the gallows at least
}

TEST(WebBmp, ClippedToTheImage) {
    const Bytes file = bmpOf(5, 3, 24, false, colourful, {});
    BitmapLoad result = BitmapLoad::NotOpened;
    const Image small = decoded(file, 2, 2, result);
    EXPECT_EQ(result, BitmapLoad::Loaded);
    // The top left corner of the picture, that is entries 0, 1, 5 and 6 of the source. The file is
    // bottom-up, so taking the first rows stored would give the wrong ones.
    EXPECT_EQ(small.pixels, (std::vector<Colour>{0xFF0000, 0x00FF00, 0xABCDEF, 0x010203}));
    const Image wide = decoded(file, 6, 4, result);
    EXPECT_EQ(wide.at(4, 2), 0x0A0B0Cu);
    EXPECT_EQ(wide.at(5, 3), keyColour);  // beyond the picture the image keeps its transparent colour
}

TEST(WebBmp, FilesItCannotReadLeaveTheImageUnchanged) {
    const Bytes good = bmpOf(5, 3, 24, false, colourful, {});
    struct Case {
        const char* what;
        Bytes file;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"a header cut short", Bytes(good.begin(), good.begin() + 40)});
    // The file ends with the top picture row, whose last 4 bytes are one byte of padding and the
    // three of the last pixel. Cutting them therefore takes a real pixel away.
    cases.push_back({"pixels cut short", Bytes(good.begin(), good.end() - 4)});
    // Works on a copy, so each case differs from the good file in one field and the refusal can be
    // put down to it.
    auto changed = [&good](std::size_t at, std::uint32_t value) {
        Bytes file = good;
        put32(file, at, value);
        return file;
    };
    Bytes magic = good;
    magic[0] = 'X';
    cases.push_back({"no BM", magic});
    cases.push_back({"run-length compressed", changed(30, 1)});
    cases.push_back({"no width", changed(18, 0)});
    // 0xFFFFFFFB is -5 as a signed number, the right width with the wrong sign. Unlike a negative
    // height it has no meaning.
    cases.push_back({"a negative width", changed(18, 0xFFFFFFFBu)});
    cases.push_back({"no height", changed(22, 0)});
    // One row would need 300000 bytes, while the whole file has 54 + 3 * 16 = 102.
    cases.push_back({"a giant picture", changed(18, 100000)});
    cases.push_back({"pixels beyond the file", changed(10, 0x7FFFFFFF)});
    Bytes sixteen = good;
    sixteen[28] = 16;
    cases.push_back({"16 bits a pixel", sixteen});
    Bytes palette = bmpOf(5, 3, 8, false, colourful, colourful);
    // The palette of 15 colours runs from 54 to 54 + 60 = 114, so 60 lies within its second entry.
    put32(palette, 10, 60);  // the pixels start inside the palette
    cases.push_back({"a palette the pixels overlap", palette});
    for (const Case& c : cases) {
        // Starts as Loaded, the opposite of what is expected, so a decoder that leaves the result
        // alone fails the test.
        BitmapLoad result = BitmapLoad::Loaded;
        const Image image = decoded(c.file, 5, 3, result);
        EXPECT_EQ(result, BitmapLoad::NotDecoded) << c.what;
        // All 5 * 3 = 15 pixels must keep the transparent colour: a refusal may not leave a partly
        // decoded picture behind.
        EXPECT_EQ(image.pixels, std::vector<Colour>(15, keyColour)) << c.what;
    }
}

}  // namespace
}  // namespace noosle
