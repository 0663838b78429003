// Checks the committed runtime tree (pictures, fonts, word file, sounds) with readers of its own,
// so a broken generator or a hand-edited file is caught even where the game would fail silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/game_modes.h"
#include "files/word_file.h"
#include "platform/platform_reset.h"
#include "platform/player_texts.h"
#include "shell/main_loop.h"
#include "screens/mode_texts.h"
#include "widgets/screen_layout.h"
#include "widgets/screen_state.h"

namespace noosle::asset_checks {
namespace {

// Turns shipped assets into plain structs and measures those against fixed limits. The bytes go
// from readFile through a small parser per format (readBmp24, parseFont, readWordFile, readWav) to
// the tests. The picture, font and sound parsers refuse malformed data with an empty optional,
// while the word file parser counts what breaks the rules. loadPicture, comic and comicBold
// replace a failed parse with an empty value, so tests must check its size before indexing or
// measuring it. Both fonts are parsed once, on first use, and also measure the captions, the group
// names and the terms.
const std::string runtimeDir = std::string(NOOSLE_SOURCE_DIR) + "/runtime";
// Compared exactly and as 0xRRGGBB: a pixel even one step off, such as 0xFE00FF, counts as
// visible. The fringe check exists to find such near misses.
constexpr std::uint32_t keyColour = 0xFF00FF;

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened gives an empty vector, not an error; the parsers for pictures,
// fonts and sounds then refuse it by their minimum size.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller must make sure that four bytes exist from this position on, since nothing is checked
// here. The top byte is widened before its shift because a value of 0x80 or more moved up by 24
// bits does not fit a signed int. Example: 36 00 00 00 gives 54.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); }

// The test's own texts are written in UTF-8; the game's are code page 1252. German needs only Latin-1.
std::string cp1252(const std::string& utf8) {
    // Bytes other than the two lead bytes are copied as they are, so the input may hold nothing
    // above U+00FF. Characters that code page 1252 keeps at 0x80 to 0x9F, such as Ÿ, have to be
    // appended by the caller as raw bytes.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC2 || c == 0xC3) {
            // The second byte carries the low six bits and the lead byte decides the upper two.
            // "ä" is C3 A4: 0xA4 & 0x3F is 0x24, and with 0xC0 that makes 0xE4. The increment
            // inside the index also skips the second byte for the loop.
            out.push_back(static_cast<char>((static_cast<unsigned char>(utf8[++i]) & 0x3F) | (c == 0xC3 ? 0xC0 : 0x80)));
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

// ---- pictures ----

struct Picture {
    int width = 0;
    int height = 0;
    // Row by row from the top, without padding, so pixel (x, y) is at y * width + x. The file's
    // own order is turned round in readBmp24.
    std::vector<std::uint32_t> pixels;

    // Does no range check: x and y must lie inside the picture, and an empty picture has no valid
    // position at all.
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isKey(int x, int y) const { return at(x, y) == keyColour; }
};

// Only what the game is promised: uncompressed 24-bit, bottom-up rows padded to four bytes.
std::optional<Picture> readBmp24(const std::string& path) {
    const Bytes b = readFile(path);
    // The size test comes first because the header fields read here and below lie within the first
    // 54 bytes. Offset 28 holds the bits per pixel, offset 30 the compression, where 0 means none.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le16(b, 28) != 24 || le32(b, 30) != 0) {
        return std::nullopt;
    }
    Picture p;
    p.width = static_cast<int>(le32(b, 18));
    p.height = static_cast<int>(le32(b, 22));
    // Rounds the row up to a multiple of four. The 215-pixel title has 645 bytes of colour per
    // row, (645 + 3) & ~3 gives 648; a 28-pixel button needs 84 and stays at 84.
    const std::size_t rowBytes = (static_cast<std::size_t>(p.width) * 3 + 3) & ~std::size_t{3};
    const std::size_t offset = le32(b, 10);
    // A height with the sign bit set marks rows stored from the top down and is refused here as
    // negative. The last test makes sure that the whole pixel area lies in the file, so the loops
    // below can read without checks.
    if (p.width <= 0 || p.height <= 0 || offset + rowBytes * p.height > b.size()) {
        return std::nullopt;
    }
    for (int y = 0; y < p.height; ++y) {
        // The first stored row is the bottom one. In a picture 43 rows high, y = 0 therefore reads
        // stored row 42, and the pixels end up ordered from the top.
        const std::size_t row = offset + static_cast<std::size_t>(p.height - 1 - y) * rowBytes;
        for (int x = 0; x < p.width; ++x) {
            const std::size_t at = row + static_cast<std::size_t>(x) * 3;
            // The file stores blue, green, red; the shifts bring them into the 0xRRGGBB order that
            // keyColour and the colour helpers expect.
            p.pixels.push_back((b[at + 2] << 16) | (b[at + 1] << 8) | b[at]);
        }
    }
    return p;
}

// A bad file is reported without ending the test, and an empty picture of 0 by 0 comes back.
// Callers that go on to read pixels at fixed places have to assert the size first.
Picture loadPicture(const std::string& file) {
    const auto p = readBmp24(runtimeDir + "/data/img/" + file);
    EXPECT_TRUE(p.has_value()) << file << " is missing or not an uncompressed 24-bit BMP";
    return p.value_or(Picture{});
}

int red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
// The weights add up to 1000, so the result stays between 0 and 255 and a grey keeps its own
// value: 0xC8C8C8 gives 200.
int luminance(std::uint32_t c) { return (299 * red(c) + 587 * green(c) + 114 * blue(c)) / 1000; }

// What an edge smoothed against the key colour leaves behind: strong red and blue, little green.
bool nearPink(std::uint32_t c) {
    // For 0xC850D2 red is 200, blue 210 and green 80; 80 + 96 = 176 is not above 200, so it counts
    // as near pink. The key colour itself is excluded, since it is not drawn as a fringe.
    return c != keyColour && red(c) >= 0xA0 && blue(c) >= 0xA0 && green(c) + 0x60 <= std::min(red(c), blue(c));
}

// Counts near-pink pixels that have the key colour among their eight neighbours. Pink inside a
// drawing, away from transparent parts, is allowed.
int fringePixels(const Picture& p) {
    int fringe = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!nearPink(p.at(x, y))) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < p.width && ny < p.height && p.isKey(nx, ny)) {
                        ++fringe;
                        // Pushes both counters past their limit, which ends both neighbour loops.
                        // A pixel is thus counted once, however many of its neighbours are
                        // transparent.
                        dy = dx = 2;
                    }
                }
            }
        }
    }
    return fringe;
}

// Both corners belong to the rectangle, which must lie inside the picture. For an empty picture
// the callers' width - 1 is -1, the loops do not run and the count is 0.
int countKey(const Picture& p, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            n += p.isKey(x, y) ? 1 : 0;
        }
    }
    return n;
}

int meanLuminance(const Picture& p, int x1, int y1, int x2, int y2) {
    long sum = 0;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            sum += luminance(p.at(x, y));
        }
    }
    // The corners are inclusive, hence the + 1: columns 9 to 20 and rows 5 to 22 make 12 * 18 =
    // 216 pixels. The rectangle must hold at least one pixel, or this would divide by zero.
    return static_cast<int>(sum / ((x2 - x1 + 1) * (y2 - y1 + 1)));
}

// What one picture must fulfil. A picture with transparent parts needs both transparent and
// visible pixels; one without must not contain the key colour anywhere.
struct PictureSpec {
    std::string file;
    int width;
    int height;
    bool hasTransparentParts;
};

std::vector<PictureSpec> allPictures() {
    std::vector<PictureSpec> specs = {
        {"bg.bmp", 640, 480, false},          {"title.bmp", 215, 43, true},
        {"button.bmp", 28, 29, true},         {"button_inactive.bmp", 28, 29, true},
        {"menubutton.bmp", 150, 28, true},    {"menubutton_inactive.bmp", 150, 28, true},
        {"display.bmp", 580, 50, true},
    };
    // The eleven gallows stages share one size, which lets the stage test compare them pixel by
    // pixel.
    for (int i = 1; i <= 11; ++i) {
        specs.push_back({"gm" + std::to_string(i) + ".bmp", 220, 220, true});
    }
    return specs;
}

TEST(ShippedPictures, EveryPictureHasItsExactSizeAndCleanTransparentEdges) {
    for (const PictureSpec& spec : allPictures()) {
        SCOPED_TRACE(spec.file);
        const Picture p = loadPicture(spec.file);
        EXPECT_EQ(p.width, spec.width);
        EXPECT_EQ(p.height, spec.height);
        const int keys = countKey(p, 0, 0, p.width - 1, p.height - 1);
        if (spec.hasTransparentParts) {
            EXPECT_GT(keys, 0) << "no transparent area";
            EXPECT_LT(keys, p.width * p.height) << "nothing visible";
        } else {
            EXPECT_EQ(keys, 0) << "a hole in an opaque picture";
        }
        EXPECT_EQ(fringePixels(p), 0) << "pink fringe beside transparent pixels";
    }
}

TEST(ShippedPictures, FringeCheckFindsAnEdgeSmoothedAgainstPink) {
    // The middle pixel is near pink and touches the key colour on its left, so it counts. The
    // right one has red 120, below the 160 needed, and would not count even beside the key.
    Picture p{3, 1, {keyColour, 0xC850D2, 0x7878FF}};
    EXPECT_EQ(fringePixels(p), 1);
    // Red is only 106 here, so the same place no longer counts as pink although its neighbour is
    // still transparent.
    p.pixels[1] = 0x6A4CC8;  // the same edge smoothed against a panel colour
    EXPECT_EQ(fringePixels(p), 0);
}

// Grey-white captions (up to 0xFAFAFA, hover 0xC8C8C8) are drawn over these areas.
TEST(ShippedPictures, CaptionAreasAreDarkEnoughForLightText) {
    struct Area {
        const char* file;
        int x1, y1, x2, y2;  // where the game draws the caption
    };
    const Area areas[] = {
        {"button.bmp", 9, 5, 20, 22},
        {"menubutton.bmp", 10, 5, 139, 22},
        {"display.bmp", 20, 11, 559, 29},
    };
    // The darkest caption colour, the hover grey, has luminance 200, so a mean below 110 keeps
    // more than 90 steps of contrast on average. Single light pixels are not ruled out by a mean.
    constexpr int darkEnough = 110;
    for (const Area& a : areas) {
        SCOPED_TRACE(a.file);
        const Picture p = loadPicture(a.file);
        // Ends the test when loadPicture returned an empty picture or one too narrow, before the
        // fixed columns are read.
        ASSERT_GE(p.width, a.x2 + 1);
        EXPECT_EQ(countKey(p, a.x1, a.y1, a.x2, a.y2), 0) << "holes under the caption";
        EXPECT_LT(meanLuminance(p, a.x1, a.y1, a.x2, a.y2), darkEnough);
    }
}

// The overlay lies over a used caption: part of it must be holes, part of it cover.
TEST(ShippedPictures, UsedOverlaysLetTheCaptionShowThroughDimmed) {
    for (const char* file : {"button_inactive.bmp", "menubutton_inactive.bmp"}) {
        SCOPED_TRACE(file);
        const Picture p = loadPicture(file);
        const int x2 = p.width - 9;
        // For the 28-pixel button x2 is 19, so the area is 12 * 18 = 216 pixels and between 54 and
        // 162 of them must be holes.
        const int area = (x2 - 8 + 1) * (22 - 5 + 1);
        const int holes = countKey(p, 8, 5, x2, 22);
        EXPECT_GE(holes, area / 4);
        EXPECT_LE(holes, area * 3 / 4);
    }
}

TEST(ShippedPictures, EachGallowsStageAddsToThePreviousOne) {
    // An entirely transparent picture stands in as stage 0. Stage 1 then has nothing to keep, but
    // must draw something.
    Picture previous{220, 220, std::vector<std::uint32_t>(220 * 220, keyColour)};
    for (int stage = 1; stage <= 11; ++stage) {
        SCOPED_TRACE(stage);
        const Picture p = loadPicture("gm" + std::to_string(stage) + ".bmp");
        // The loop below uses one index for both pictures, which is valid only when they have
        // equally many pixels.
        ASSERT_EQ(p.pixels.size(), previous.pixels.size());
        int drawnBefore = 0;
        int keptDrawn = 0;
        for (std::size_t i = 0; i < p.pixels.size(); ++i) {
            if (previous.pixels[i] != keyColour) {
                ++drawnBefore;
                // Only the place has to stay drawn; its colour may change from one stage to the
                // next.
                keptDrawn += p.pixels[i] != keyColour ? 1 : 0;
            }
        }
        EXPECT_EQ(keptDrawn, drawnBefore) << "a part of the earlier stage vanished";
        // Since nothing drawn may vanish, a strictly smaller number of transparent pixels means
        // that this stage drew something new.
        EXPECT_GT(countKey(previous, 0, 0, 219, 219), countKey(p, 0, 0, 219, 219)) << "nothing added";
        previous = p;
    }
}

// ---- fonts ----

struct Font {
    int maxWidth = 0;
    int height = 0;
    std::array<int, 224> widths{};
    // Index 0 is character code 32 and index 223 is code 255. A glyph is stored row by row in its
    // own width, not in maxWidth, so its pixel is at row * width + col.
    std::array<std::vector<bool>, 224> ink;

    // Control codes below 32 have no glyph and take no room. The other users of the tables
    // subtract 32 without this test, so they need a code of 32 or more.
    int width(unsigned char code) const { return code < 32 ? 0 : widths[code - 32]; }
    // Expects code page 1252, one byte per character; UTF-8 text would be measured too wide,
    // because both bytes of an umlaut would count. The cast matters where char is signed: "ä"
    // would otherwise be negative.
    int textWidth(const std::string& text) const {
        int w = 0;
        for (char c : text) {
            w += width(static_cast<unsigned char>(c));
        }
        return w;
    }
    int inkCount(unsigned char code) const {
        return static_cast<int>(std::count(ink[code - 32].begin(), ink[code - 32].end(), true));
    }
};

// Strict: the file must hold every byte its header and widths promise, and nothing more.
std::optional<Font> parseFont(const Bytes& b) {
    if (b.size() < 2) {
        return std::nullopt;
    }
    Font f;
    f.maxWidth = b[0];
    f.height = b[1];
    std::size_t pos = 2;
    for (int i = 0; i < 224; ++i) {
        // Checks for the width byte of each glyph, then below for its whole pixel block, so a file
        // cut off at either place is refused before anything is read beyond its end.
        if (pos >= b.size()) {
            return std::nullopt;
        }
        f.widths[i] = b[pos++];
        const std::size_t n = static_cast<std::size_t>(f.widths[i]) * f.height;
        if (pos + n > b.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < n; ++k) {
            // A pixel takes one byte, and only 255 counts as ink. A value between 0 and 255 is
            // treated as blank.
            f.ink[i].push_back(b[pos + k] == 255);
        }
        pos += n;
    }
    // Bytes left over after the last glyph mean that the widths and the file do not agree, so a
    // longer file is refused as well.
    return pos == b.size() ? std::optional<Font>(f) : std::nullopt;
}

// If the file cannot be parsed, this returns a font of height 0 with zero widths and no ink. Every
// text would seem to fit in it, so tests that measure assert the height or a width first.
const Font& comic() {
    static const Font font = parseFont(readFile(runtimeDir + "/data/font/comic.vxfnt")).value_or(Font{});
    return font;
}
const Font& comicBold() {
    static const Font font = parseFont(readFile(runtimeDir + "/data/font/comic_bold.vxfnt")).value_or(Font{});
    return font;
}

TEST(ShippedFonts, ParseByTheFormatWithTheirCellHeights) {
    struct Case {
        const char* file;
        int height;
    };
    for (const Case& c : {Case{"comic.vxfnt", 18}, Case{"comic_bold.vxfnt", 19}}) {
        SCOPED_TRACE(c.file);
        const auto font = parseFont(readFile(runtimeDir + "/data/font/" + c.file));
        ASSERT_TRUE(font.has_value()) << "length does not match header and widths";
        EXPECT_EQ(font->height, c.height);
        // The header's width must be exactly that of the widest glyph, neither smaller nor larger.
        EXPECT_EQ(*std::max_element(font->widths.begin(), font->widths.end()), font->maxWidth);
        EXPECT_EQ(font->inkCount(' '), 0);
        EXPECT_GT(font->width(' '), 0);
        // The capitals of the accented letters too (Ÿ Š Œ Ž lie below 0xA0): the word bar shows every term in
        // capitals.
        for (unsigned char letter : cp1252("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß0123456789_.!?"
                                           "ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝÞ") + "\x9F\x8A\x8C\x8E") {
            EXPECT_GT(font->inkCount(letter), 0) << "no ink for code " << int(letter);
        }
        // Codes the code page leaves undefined still show something (a box), never garbage widths.
        for (unsigned char undefinedCode : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
            EXPECT_GT(font->inkCount(undefinedCode), 0);
        }
    }
}

// Repeated dots and the hidden letters "___" of the word must show as separate marks, not one line.
TEST(ShippedFonts, RepeatedDotsAndUnderscoresStayApart) {
    for (const Font* font : {&comic(), &comicBold()}) {
        for (const unsigned char code : {'.', ',', '_'}) {
            const int w = font->width(code);
            ASSERT_GT(w, 1) << code;
            bool lastColumnInk = false;
            for (int row = 0; row < font->height; ++row) {
                // Text widths are plain sums of glyph widths, with nothing added between letters.
                // A blank last column is therefore what keeps a glyph apart from the same glyph
                // repeated to its right.
                lastColumnInk = lastColumnInk || font->ink[code - 32][static_cast<std::size_t>(row * w + w - 1)];
            }
            EXPECT_FALSE(lastColumnInk) << "glyph " << code << " touches its neighbour";
            EXPECT_GT(font->inkCount(code), 0) << code;
        }
    }
}

// The hidden letters of a word are underscores side by side: each a line of its own, with a clear gap of blank
// columns to the next, so that they can be counted.
TEST(ShippedFonts, HiddenLettersCanBeCounted) {
    for (const Font* font : {&comic(), &comicBold()}) {
        const int w = font->width('_');
        // Starts with the bounds the wrong way round, so a glyph without ink leaves first above
        // last and is caught by the assertion after the loops.
        int first = w;
        int last = -1;
        for (int row = 0; row < font->height; ++row) {
            for (int col = 0; col < w; ++col) {
                if (font->ink['_' - 32][static_cast<std::size_t>(row * w + col)]) {
                    first = std::min(first, col);
                    last = std::max(last, col);
                }
            }
        }
        ASSERT_LE(first, last) << "no ink";
        // The gap is the blank part right of one underscore plus the blank part left of the next.
        // With width 10 and ink in columns 1 to 7 that is 2 + 1 = 3, which just passes, and the
        // line of 7 columns fills at least half the cell.
        EXPECT_GE(first + (w - 1 - last), 3) << "the gap between two hidden letters";
        EXPECT_GE(first, 1);
        EXPECT_GE(2 * (last - first + 1), w) << "a line, not a dot";
    }
}

// One mark above a letter's body: its bounding box and its pixels inside it.
struct Mark {
    int left = 0;
    int right = -1;
    int top = 0;
    int bottom = -1;
    // Held relative to the mark's own box, row by row, so two marks of the same form compare equal
    // wherever they stand in the glyph.
    std::vector<bool> shape;
};

// The 8-connected pieces of ink in rows [top, bottom) of a glyph, from left to right.
std::vector<Mark> marksIn(const std::vector<bool>& ink, int width, int top, int bottom) {
    std::vector<bool> seen(ink.size(), false);
    std::vector<Mark> marks;
    // Columns form the outer loop so that a piece is found at its leftmost column, which yields
    // the promised order from left to right.
    for (int col = 0; col < width; ++col) {
        for (int row = top; row < bottom; ++row) {
            const auto start = static_cast<std::size_t>(row * width + col);
            if (!ink[start] || seen[start]) {
                continue;
            }
            // Collects one piece with a stack of pixels still to visit. The visited pixels are
            // kept as well, because the shape can be filled only once the box is known.
            std::vector<std::pair<int, int>> todo{{col, row}}, pixels;
            // A pixel is marked when it is put on the stack, not when it is taken off, so
            // neighbours cannot add it a second time.
            seen[start] = true;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                pixels.emplace_back(x, y);
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        const auto at = static_cast<std::size_t>(ny * width + nx);
                        // The range tests must come before the two lookups: for a neighbour
                        // outside the glyph the computed index is meaningless. Rows outside top
                        // and bottom are left out too, so the fill cannot run into the letter's
                        // body.
                        if (nx >= 0 && nx < width && ny >= top && ny < bottom && ink[at] && !seen[at]) {
                            seen[at] = true;
                            todo.emplace_back(nx, ny);
                        }
                    }
                }
            }
            // The box starts inside out, with left at the width and top at the lower limit, so the
            // first pixel sets all four sides.
            Mark m{width, -1, bottom, -1, {}};
            for (const auto& [x, y] : pixels) {
                m.left = std::min(m.left, x);
                m.right = std::max(m.right, x);
                m.top = std::min(m.top, y);
                m.bottom = std::max(m.bottom, y);
            }
            m.shape.assign(static_cast<std::size_t>((m.right - m.left + 1) * (m.bottom - m.top + 1)), false);
            for (const auto& [x, y] : pixels) {
                m.shape[static_cast<std::size_t>((y - m.top) * (m.right - m.left + 1) + x - m.left)] = true;
            }
            marks.push_back(m);
        }
    }
    return marks;
}

// Uneven dots make "Hauptmenü" read like "Hauptmenű": every diaeresis letter has two dots of one shape,
// level with each other, as far left of the body's middle as right of it.
TEST(ShippedFonts, DiaeresisDotsAreEqualAndCentredOverTheLetter) {
    const std::string letters = cp1252("ÄËÏÖÜäëïöüÿ") + "\x9F";  // 0x9F is Ÿ
    for (const Font* font : {&comic(), &comicBold()}) {
        ASSERT_GT(font->height, 0);
        for (const char c : letters) {
            const auto code = static_cast<unsigned char>(c);
            SCOPED_TRACE(std::string(font == &comic() ? "Comic code " : "Comic_Bold code ") + std::to_string(code));
            const std::vector<bool>& ink = font->ink[code - 32];
            const int w = font->width(code);
            auto rowHasInk = [&](int row) {
                return std::any_of(ink.begin() + row * w, ink.begin() + (row + 1) * w, [](bool b) { return b; });
            };
            // The glyph is split by rows: top becomes the first row with ink, gap the first blank
            // row after it. The dots lie in rows top to gap - 1, and from gap downwards lies the
            // body.
            int top = 0;
            while (top < font->height && !rowHasInk(top)) {
                ++top;
            }
            int gap = top;
            while (gap < font->height && rowHasInk(gap)) {
                ++gap;
            }
            ASSERT_LT(gap, font->height) << "no blank row between the dots and the letter";
            const std::vector<Mark> dots = marksIn(ink, w, top, gap);
            ASSERT_EQ(dots.size(), 2u);
            int bodyLeft = w, bodyRight = -1;
            for (int row = gap; row < font->height; ++row) {
                for (int col = 0; col < w; ++col) {
                    if (ink[static_cast<std::size_t>(row * w + col)]) {
                        bodyLeft = std::min(bodyLeft, col);
                        bodyRight = std::max(bodyRight, col);
                    }
                }
            }
            // Without ink below the blank row bodyRight stays at -1; then there is no letter to
            // centre the dots over.
            ASSERT_GE(bodyRight, 0);
            EXPECT_EQ(dots[0].shape, dots[1].shape);
            // Needed besides the shape, which does not record its width: a solid mark 2 wide and 3
            // high and one 3 wide and 2 high both give six set pixels.
            EXPECT_EQ(dots[0].right - dots[0].left, dots[1].right - dots[1].left);
            EXPECT_EQ(dots[0].top, dots[1].top);
            EXPECT_EQ(dots[0].bottom, dots[1].bottom);
            // Compares twice the middle of each, which avoids halves. Dots in columns 2 to 3 and 7
            // to 8 give 2 + 8 = 10, and a body from 1 to 9 gives 1 + 9 = 10.
            EXPECT_EQ(dots[0].left + dots[1].right, bodyLeft + bodyRight) << "dots off the middle";
        }
    }
}

TEST(ShippedFonts, ParserRejectsTruncatedAndOverlongFiles) {
    // The smallest useful font: cells 1 wide and 2 high. Each of the 224 glyphs takes three bytes,
    // its width, one ink pixel and one blank one, so the file has 2 + 224 * 3 = 674 bytes.
    Bytes file = {1, 2};
    for (int i = 0; i < 224; ++i) {
        file.push_back(1);
        file.push_back(255);
        file.push_back(0);
    }
    ASSERT_TRUE(parseFont(file).has_value());
    EXPECT_EQ(parseFont(file)->inkCount(32), 1);
    // Without its last byte the final glyph promises two pixels but has one. The byte added
    // further down is instead left over after that glyph.
    Bytes shorter(file.begin(), file.end() - 1);
    EXPECT_FALSE(parseFont(shorter).has_value());
    file.push_back(0);
    EXPECT_FALSE(parseFont(file).has_value());
}

// The texts of the player's table with the room they have where the game draws them: the dialog lines
// start at x = 120 in a panel that ends at 540, the dialog titles at their own x; menu captions are centred
// on a 150-pixel button, titles on their panels; the neutral name of a highscore stands where a typed one
// does. A counted text is measured with a three-digit number.
TEST(ShippedFonts, FixedTextsFitTheirRoom) {
    struct Case {
        const Font& font;
        Text text;
        int room;
    };
    constexpr int dialogRoom = 540 - 120 - 5;
    constexpr int captionRoom = 140;
    const Case cases[] = {
        {comic(), Text::highscoreEntered, dialogRoom},
        {comic(), Text::highscoreEnteredTimeUp, dialogRoom},
        {comic(), Text::highscoreMissed1, dialogRoom},
        {comic(), Text::highscoreMissed2, dialogRoom},
        {comic(), Text::highscoreMissed3, dialogRoom},
        {comic(), Text::roundSolved1, dialogRoom},
        {comic(), Text::roundSolved2, dialogRoom},
        {comic(), Text::roundSolvedGoOn1, dialogRoom},
        {comic(), Text::roundSolvedTimedGoOn1, dialogRoom},
        {comic(), Text::roundTimeUp1, dialogRoom},
        {comic(), Text::roundTimeUp2, dialogRoom},
        {comic(), Text::roundLost1, dialogRoom},
        {comic(), Text::roundLost2, dialogRoom},
        {comic(), Text::roundLost3, dialogRoom},
        {comic(), Text::roundLostDeathMatch1, dialogRoom},
        {comic(), Text::roundLostTimed1, dialogRoom},
        {comic(), Text::roundLostTimed2, dialogRoom},
        {comic(), Text::roundLostTimed3, dialogRoom},
        {comic(), Text::optionsIntro1, 510 - 155 - 5},
        {comic(), Text::soundIntro2, 505 - 155 - 5},
        {comic(), Text::wordFileIntro4, 510 - 170 - 5},
        {comic(), Text::gameModeIntro, 490 - 185 - 5},
        {comic(), Text::graphicsSpeedIntro, 490 - 170 - 5},
        {comic(), Text::creditsMore1, 505 - 155 - 5},
        {comic(), Text::quitQuestion, 465 - 220 - 5},
        {comic(), Text::buttonSpeedValue, captionRoom},
        {comic(), Text::roundSolvedButton, captionRoom},
        {comic(), Text::buttonWaitingForDialog, captionRoom},
        {comic(), Text::buttonMusicOff, captionRoom},
        {comic(), Text::buttonEffectsOff, captionRoom},
        {comic(), Text::buttonFullScreen, captionRoom},
        {comic(), Text::buttonWindowed, captionRoom},
        {comic(), Text::groupNotFound, captionRoom},
        {comicBold(), Text::titleCredits, 505 - 125 - 40},
        {comicBold(), Text::roundSolvedTitle, 540 - 205 - 5},
        {comicBold(), Text::roundTimeUpTitle, 540 - 205 - 5},
        {comicBold(), Text::roundLostTitle, 540 - 230 - 5},
        {comicBold(), Text::roundLostDeathMatchTitle, 540 - 275 - 5},
        {comicBold(), Text::roundLostTimedTitle, 540 - 265 - 5},
        {comicBold(), Text::lettersHeading, 345 - 110 - 5},
        {comicBold(), Text::highscoreNoName, 190},  // no wider than a typed name may grow
    };
    // A font that failed to parse has zero widths, and with it every comparison below would pass.
    // The two assertions stop the test before that.
    ASSERT_GT(comic().height, 0);
    ASSERT_GT(comicBold().height, 0);
    for (const Case& c : cases) {
        const std::string shown = shownCount(c.text, 100);
        EXPECT_LE(c.font.textWidth(shown), c.room) << shown;
    }
}

// The captions and titles the game takes from its own tables (already code page 1252): every widget of
// every screen, with the timed modes' extra widgets, the game modes and the special word groups.
TEST(ShippedFonts, TheGamesOwnCaptionsFitTheirRoom) {
    constexpr int captionRoom = 140;
    constexpr int highscoreTitleRoom = 600 - 40 - 40;
    std::vector<std::string> captions = {std::string(shownText(Text::groupAll)), std::string(shownText(Text::groupRandom))};
    resetPlatformFloor();
    for (const ScreenId id : {ScreenId::MainMenu, ScreenId::OptionsMenu, ScreenId::Credits, ScreenId::Quit,
                              ScreenId::Play, ScreenId::Sound, ScreenId::WordFile, ScreenId::GameMode,
                              ScreenId::Highscore, ScreenId::Graphics}) {
        ScreenState screen;
        buildScreen(screen, id, true);  // with the timed modes' extra widgets
        for (const Widget& w : screen.menuWidgets) {
            captions.push_back(w.caption);
        }
    }
    resetPlatformFloor();
    for (const ModeTexts& mode : modeTexts) {
        captions.emplace_back(shownText(mode.caption));
        // Checked at once instead of being collected, because highscore titles are set in the bold
        // font and have far more room, 520 pixels, than the captions.
        EXPECT_LE(comicBold().textWidth(std::string(shownText(mode.highscoreTitle))), highscoreTitleRoom) << mode.number;
    }
    // Guards against an empty success: if the screens yielded few or no widgets, the loop below
    // would have little to check and still pass.
    ASSERT_GT(captions.size(), 30u);
    for (const std::string& caption : captions) {
        EXPECT_LE(comic().textWidth(caption), captionRoom) << caption;
    }
}

// ---- word file ----

struct WordGroup {
    std::string name;
    std::vector<std::string> terms;
};

// Takes a code page 1252 byte. Accented letters other than the German ones, such as é, are not
// letters here.
bool isLetter(unsigned char c) {
    const std::string umlauts = cp1252("ÄÖÜäöüß");
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || umlauts.find(static_cast<char>(c)) != std::string::npos;
}

// Blanks may only stand singly between words. The test for an empty term must come first, since
// front and back need at least one character.
bool playable(const std::string& term) {
    if (term.empty() || term.front() == ' ' || term.back() == ' ' || term.find("  ") != std::string::npos) {
        return false;
    }
    return std::all_of(term.begin(), term.end(), [](char c) { return c == ' ' || isLetter(static_cast<unsigned char>(c)); });
}

// The word the game plays: umlauts and ß spelt out, capitals.
std::string folded(const std::string& term) {
    std::string out;
    for (char ch : term) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case 0xC4: case 0xE4: out += "AE"; break;
        case 0xD6: case 0xF6: out += "OE"; break;
        case 0xDC: case 0xFC: out += "UE"; break;
        case 0xDF: out += "SS"; break;
        default: out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        }
    }
    return out;
}

struct WordFile {
    std::vector<WordGroup> groups;
    // Faults are counted instead of ending the reading, so the test can report them together with
    // those in the groups and terms.
    int linesWithoutCrLf = 0;
    int termsBeforeFirstGroup = 0;
};

WordFile readWordFile(const std::string& path) {
    const Bytes b = readFile(path);
    const std::string text(b.begin(), b.end());
    WordFile file;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        // Steps over the line feed, or to the end of the text when there is none, so the loop ends
        // and a final line feed does not produce an extra empty line.
        start = lf == std::string::npos ? text.size() : lf + 1;
        // The carriage return must be the last character of the line and the only one. "Hund\r"
        // passes; "Hund" alone and a blank line without a carriage return are counted.
        if (line.empty() || line.back() != '\r' || line.find('\r') != line.size() - 1) {
            ++file.linesWithoutCrLf;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // A group needs a name of at least one character, so "[]" is kept as a term, which
        // playable then refuses for its brackets. Blank lines also become terms and are refused
        // there.
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            file.groups.push_back({line.substr(1, line.size() - 2), {}});
        } else if (file.groups.empty()) {
            ++file.termsBeforeFirstGroup;
        } else {
            file.groups.back().terms.push_back(line);
        }
    }
    return file;
}

TEST(ShippedWordFile, GroupsAndTermsFollowTheRules) {
    const WordFile file = readWordFile(runtimeDir + "/Begriffe/Begriffe.txt");
    EXPECT_EQ(file.linesWithoutCrLf, 0);
    EXPECT_EQ(file.termsBeforeFirstGroup, 0);
    EXPECT_GE(file.groups.size(), 20u);
    std::size_t total = 0;
    std::set<std::string> names;
    for (const WordGroup& g : file.groups) {
        SCOPED_TRACE(g.name);
        EXPECT_TRUE(names.insert(g.name).second) << "group name used twice";
        EXPECT_LE(comic().textWidth(g.name), 130);
        EXPECT_GE(g.terms.size(), 40u);
        total += g.terms.size();
        // Started afresh for each group: a term may occur in several groups, but only once within
        // one.
        std::set<std::string> seen;
        for (const std::string& term : g.terms) {
            EXPECT_TRUE(playable(term)) << "[" << term << "]";
            EXPECT_LT(comicBold().textWidth(term), 550) << term;
            EXPECT_TRUE(seen.insert(folded(term)).second) << term << " twice";
        }
    }
    EXPECT_GE(total, 1500u);
}

TEST(ShippedWordFile, OffersAMixOfTerms) {
    const WordFile file = readWordFile(runtimeDir + "/Begriffe/Begriffe.txt");
    // One term may raise several counts: "Weißer Hai" has a sharp s and is more than one word.
    // Lengths are in bytes, which in code page 1252 equals characters.
    int umlaut = 0, sharpS = 0, severalWords = 0, shortTerms = 0, longTerms = 0;
    const std::string umlauts = cp1252("ÄÖÜäöü");
    for (const WordGroup& g : file.groups) {
        for (const std::string& t : g.terms) {
            umlaut += t.find_first_of(umlauts) != std::string::npos ? 1 : 0;
            sharpS += t.find(static_cast<char>(0xDF)) != std::string::npos ? 1 : 0;
            severalWords += t.find(' ') != std::string::npos ? 1 : 0;
            shortTerms += t.size() <= 5 ? 1 : 0;
            longTerms += t.size() >= 12 ? 1 : 0;
        }
    }
    EXPECT_GE(umlaut, 20);
    EXPECT_GE(sharpS, 5);
    EXPECT_GE(severalWords, 10);
    EXPECT_GE(shortTerms, 30);
    EXPECT_GE(longTerms, 30);
}

// Children get a group of their own: one short word per term, nothing to spell across blanks.
TEST(ShippedWordFile, HasAGroupOfShortWordsForChildren) {
    const WordFile file = readWordFile(runtimeDir + "/Begriffe/Begriffe.txt");
    // Group names come from the file in code page 1252, so the name sought has to be converted
    // before the comparison.
    const auto kids = std::find_if(file.groups.begin(), file.groups.end(),
                                   [](const WordGroup& g) { return g.name == cp1252("Für Kinder"); });
    ASSERT_NE(kids, file.groups.end());
    for (const std::string& term : kids->terms) {
        EXPECT_EQ(term.find(' '), std::string::npos) << term;
        EXPECT_LE(term.size(), 6u) << term;
    }
}

TEST(ShippedWordFile, RuleHelpersSeeWhatTheBoardCannotSolve) {
    // One case per rule: a single inner blank and ß are allowed, while a hyphen, a double blank, a
    // leading blank and é are refused.
    EXPECT_TRUE(playable(cp1252("Weißer Hai")));
    EXPECT_FALSE(playable("E-Gitarre"));
    EXPECT_FALSE(playable("Eis  am Stiel"));
    EXPECT_FALSE(playable(" Hund"));
    EXPECT_FALSE(playable(cp1252("Café")));
    EXPECT_EQ(folded(cp1252("Fußball")), "FUSSBALL");
}

// ---- sounds ----

struct Sound {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int format = 0;
    std::vector<std::int16_t> samples;

    // A sound without a format chunk keeps rate 0 and lasts 0 seconds, which falls below the
    // tests' lower limits instead of dividing by zero.
    double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
    int peak() const {
        int p = 0;
        for (std::int16_t s : samples) {
            // Widened to int before taking the absolute value, because the lowest sample, -32768,
            // has no positive counterpart in 16 bits. Such a sample gives a peak of 32768, above
            // fullScale.
            p = std::max(p, std::abs(static_cast<int>(s)));
        }
        return p;
    }
};

// Walks the RIFF chunks, so extra chunks before "data" would not fool it.
std::optional<Sound> readWav(const std::string& path) {
    const Bytes b = readFile(path);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return std::nullopt;
    }
    Sound s;
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::string id(b.begin() + pos, b.begin() + pos + 4);
        const std::size_t size = le32(b, pos + 4);
        const std::size_t body = pos + 8;
        // A chunk that claims more bytes than the file holds makes the whole file invalid, so the
        // reads below stay within the data.
        if (body + size > b.size()) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            s.format = le16(b, body);
            s.channels = le16(b, body + 2);
            s.rate = static_cast<int>(le32(b, body + 4));
            s.bits = le16(b, body + 14);
        } else if (id == "data") {
            // Reads the data as 16-bit samples whatever the format chunk says; the tests check the
            // bits separately. An odd last byte is left out.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                s.samples.push_back(static_cast<std::int16_t>(le16(b, body + i)));
            }
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the walk
        // advances by 6.
        pos = body + size + (size & 1);
    }
    return s;
}

constexpr int fullScale = 32767;

TEST(ShippedSounds, EffectsAreShortDistinctAndNeverClip) {
    std::vector<std::vector<std::int16_t>> seen;
    for (const char* file : {"pressdown.wav", "active.wav", "inactive.wav"}) {
        SCOPED_TRACE(file);
        const auto s = readWav(runtimeDir + "/data/snd/" + file);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->format, 1) << "not PCM";
        EXPECT_EQ(s->bits, 16);
        EXPECT_EQ(s->channels, 1);
        EXPECT_GT(s->seconds(), 0.02);
        EXPECT_LE(s->seconds(), 0.3);
        // A tenth of full scale is 3276. Together with the strict upper limit below, a peak has to
        // lie between 3277 and 32766.
        EXPECT_GT(s->peak(), fullScale / 10) << "too quiet to hear";
        EXPECT_LT(s->peak(), fullScale);
        // Compares whole sample lists, so this finds identical copies only, not sounds that merely
        // resemble each other.
        for (const auto& other : seen) {
            EXPECT_NE(other, s->samples) << "the same sound twice";
        }
        seen.push_back(s->samples);
    }
}

TEST(ShippedSounds, TuneLoopsWithoutAClickAtTheSeam) {
    const auto s = readWav(runtimeDir + "/data/snd/noosle_tune.wav");
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->format, 1);
    EXPECT_EQ(s->bits, 16);
    EXPECT_GE(s->seconds(), 20.0);
    EXPECT_LE(s->seconds(), 40.0);
    EXPECT_LT(s->peak(), fullScale);
    // With fewer than two samples there would be no steps, and the percentile below would read
    // from an empty list.
    ASSERT_GT(s->samples.size(), 1u);
    // The step from the last sample back to the first is no bigger than the tune's ordinary steps.
    std::vector<int> steps;
    for (std::size_t i = 1; i < s->samples.size(); ++i) {
        steps.push_back(std::abs(s->samples[i] - s->samples[i - 1]));
    }
    // Puts the step at the 99 percent place where sorting would have it, without sorting the rest.
    // Of 1000 steps that is index 990, so a few rare jumps do not raise the limit the seam is
    // measured against.
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int usualStep = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s->samples.front() - s->samples.back()), usualStep);
}

}  // namespace
}  // namespace noosle::asset_checks
