/*
 * Builds small BMP files byte by byte in a temporary folder and checks what loadBitmap makes of
 * them. makeBmp encodes a list of pixels given top row first, the fixture's write puts the bytes
 * on disk, and each test loads the path into an Image from createImage and compares pixels. The
 * cases cover both bit depths and row orders, broken files, pictures larger or smaller than the
 * image, and a round trip through saveBitmap.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;

enum class RowOrder { BottomUp, TopDown };

// A tiny BMP writer for the test pictures: 24-bit or 8-bit with a palette.
std::vector<unsigned char> makeBmp(int width, int height, int bits, RowOrder order,
                                   const std::vector<Colour>& pixels) {
    const int paletteSize = bits == 8 ? 256 : 0;
    // BMP rows are padded to a multiple of four bytes. Three pixels take 9 bytes padded to 12 at
    // 24 bits, and 3 bytes padded to 4 at 8 bits.
    const int rowBytes = ((width * bits / 8) + 3) & ~3;
    const int offset = 54 + paletteSize * 4;
    std::vector<unsigned char> file(static_cast<std::size_t>(offset + rowBytes * height), 0);
    auto put32 = [&file](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, static_cast<std::uint32_t>(offset));
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    // A negative height is how a BMP says that its first stored row is the top one.
    put32(22, static_cast<std::uint32_t>(order == RowOrder::TopDown ? -height : height));
    file[26] = 1;
    file[28] = static_cast<unsigned char>(bits);
    // Palette: entry i holds the i-th distinct colour of the picture.
    std::vector<Colour> palette;
    for (int y = 0; y < height; ++y) {
        // Pixels are handed in top row first, so a bottom-up file of height 2 stores picture row 0
        // as file row 1.
        const int fileRow = order == RowOrder::TopDown ? y : height - 1 - y;
        unsigned char* row = &file[static_cast<std::size_t>(offset + fileRow * rowBytes)];
        for (int x = 0; x < width; ++x) {
            const Colour c = pixels[static_cast<std::size_t>(y * width + x)];
            if (bits == 24) {
                // The low byte goes first because BMP stores blue, green, red; 0x123456 is written
                // as 56 34 12.
                row[x * 3 + 0] = static_cast<unsigned char>(c & 0xFF);
                row[x * 3 + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
                row[x * 3 + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
            } else {
                auto found = std::find(palette.begin(), palette.end(), c);
                if (found == palette.end()) {
                    palette.push_back(c);
                    // push_back may move the vector's storage, so the iterator is taken afresh
                    // before the index is computed from it. Indices are single bytes, which limits
                    // an 8-bit picture to 256 distinct colours.
                    found = palette.end() - 1;
                }
                row[x] = static_cast<unsigned char>(found - palette.begin());
            }
        }
    }
    // The palette is complete only after the pixel loop, so its entries are written last, four
    // bytes apart from byte 54 on. At 24 bits it is empty and nothing is written.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        file[54 + i * 4 + 0] = static_cast<unsigned char>(palette[i] & 0xFF);
        file[54 + i * 4 + 1] = static_cast<unsigned char>((palette[i] >> 8) & 0xFF);
        file[54 + i * 4 + 2] = static_cast<unsigned char>((palette[i] >> 16) & 0xFF);
    }
    if (bits == 8) {
        put32(46, 256);
    }
    return file;
}

class BitmapLoaderTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folder,
    // which TearDown deletes whole.
    fs::path folder = fs::temp_directory_path() / ("noosle-bmp-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) {
        const std::string path = (folder / name).string();
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a test loads the returned path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

// A 3 x 2 picture whose every pixel differs, so a flipped or shifted row shows.
const std::vector<Colour> sample = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFF00FF, 0xFFFFFF};

TEST_F(BitmapLoaderTest, LoadsTrueColourAndPaletteInBothRowOrders) {
    struct Case {
        int bits;
        RowOrder order;
    };
    const Case cases[] = {{24, RowOrder::BottomUp}, {24, RowOrder::TopDown}, {8, RowOrder::BottomUp},
                          {8, RowOrder::TopDown}};
    for (const Case& c : cases) {
        const std::string path = write("p.bmp", makeBmp(3, 2, c.bits, c.order, sample));
        Image image = createImage(3, 2);
        ASSERT_EQ(loadBitmap(path, image), BitmapLoad::Loaded) << c.bits;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(image.pixels[static_cast<std::size_t>(i)], sample[static_cast<std::size_t>(i)])
                << "bits " << c.bits << " pixel " << i;
        }
    }
}

TEST_F(BitmapLoaderTest, FailuresLeaveTheImageUnchanged) {
    std::vector<unsigned char> wrongMagic = makeBmp(3, 2, 24, RowOrder::BottomUp, sample);
    wrongMagic[0] = 'X';
    // The full file is 78 bytes: 54 of headers and two rows of 12. Cutting it to 30 ends it inside
    // the headers.
    std::vector<unsigned char> truncated = makeBmp(3, 2, 24, RowOrder::BottomUp, sample);
    truncated.resize(30);
    std::vector<unsigned char> shortPixels = makeBmp(3, 2, 24, RowOrder::BottomUp, sample);
    // With 60 bytes the headers are whole but just 6 of the 24 pixel bytes remain, so the loader
    // must not leave a partly filled image behind.
    shortPixels.resize(60);
    const std::string paths[] = {(folder / "missing.bmp").string(), write("magic.bmp", wrongMagic),
                                 write("short.bmp", truncated), write("empty.bmp", {}),
                                 write("pixels.bmp", shortPixels)};
    for (const std::string& path : paths) {
        Image image = createImage(3, 2);
        const BitmapLoad result = loadBitmap(path, image);
        EXPECT_NE(result, BitmapLoad::Loaded) << path;
        // Only the file that is not there fails to open: the others are opened and refused as pictures.
        EXPECT_EQ(result == BitmapLoad::NotOpened, path == paths[0]) << path;
        for (Colour c : image.pixels) {
            EXPECT_EQ(c, keyColour) << path;
        }
    }
}

TEST_F(BitmapLoaderTest, APictureLargerThanItsBufferIsClipped) {
    std::vector<Colour> big(40 * 30, 0x00AA00);
    // The marked corner is the top-left pixel, which a bottom-up file keeps in its last stored
    // row. Clipping by taking the first three stored rows would miss it.
    big[0] = 0x111111;
    const std::string path = write("big.bmp", makeBmp(40, 30, 24, RowOrder::BottomUp, big));
    Image image = createImage(4, 3);
    EXPECT_EQ(loadBitmap(path, image), BitmapLoad::Loaded);
    ASSERT_EQ(image.pixels.size(), 12u);
    EXPECT_EQ(image.at(0, 0), 0x111111u);
    EXPECT_EQ(image.at(3, 2), 0x00AA00u);
    // A smaller picture fills the top-left and leaves the rest transparent.
    Image wide = createImage(5, 3);
    EXPECT_EQ(loadBitmap(write("small.bmp", makeBmp(3, 2, 24, RowOrder::BottomUp, sample)), wide), BitmapLoad::Loaded);
    // Pixel (2, 1) is sample[1 * 3 + 2], the picture's last one, while (4, 2) lies beyond both its
    // width and its height.
    EXPECT_EQ(wide.at(2, 1), 0xFFFFFFu);
    EXPECT_EQ(wide.at(4, 2), keyColour);
}

TEST_F(BitmapLoaderTest, CapturesReadBack) {
    Image page = createImage(7, 5);
    // The box stays clear of the edges, so background pixels must survive the round trip as well
    // as the box's colour.
    fillBox(page, 1, 1, 5, 3, 0x405060);
    const std::string path = (folder / "capture.bmp").string();
    ASSERT_TRUE(saveBitmap(path, page));
    Image back = createImage(7, 5);
    ASSERT_EQ(loadBitmap(path, back), BitmapLoad::Loaded);
    EXPECT_EQ(back.pixels, page.pixels);
}

}  // namespace
}  // namespace noosle
