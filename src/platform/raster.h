// Our own software raster: the two pages, image buffers, blits and primitives.
// Pure code without any window system, so every pixel rule can be unit-tested.
#pragma once

#include <cstdint>
#include <vector>

namespace noosle {

using Colour = std::uint32_t;  // 0xAARRGGBB; only red, green and blue count

constexpr Colour keyColour = 0xFF00FF;
constexpr Colour rgbMask = 0xFFFFFF;
constexpr int pageWidth = 640;
constexpr int pageHeight = 480;
constexpr int maxImageWidth = 8191;
constexpr int maxImageHeight = 65535;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // row after row, top row first

    bool empty() const { return width <= 0 || height <= 0; }
    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Colour& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

enum class BlitMode { Transparent, AlphaBlend };

// Columns x1 .. x2 - 1 and rows y1 .. y2 - 1 of an image.
struct Clip {
    int x1 = 0, y1 = 0, x2 = pageWidth, y2 = pageHeight;
    bool operator==(const Clip&) const = default;
};
constexpr Clip wholePage{};

// An image of the given size filled with the key colour; an empty image when the size is out of range.
Image createImage(int width, int height);
void destroyImage(Image& image);

// Pages: drawing goes to the work page, showFrame copies it to the visible page.
void resetPages();
void setPages(int work, int visible);
Image& workPage();
const Image& visiblePage();
void copyWorkToVisible();
void clearScreen();

// Where drawing on the work page may change pixels: the whole page, except while a frame is painted only
// where it changed. Drawing that writes the work page's rows itself keeps within it.
const Clip& workClip();
void setWorkClip(const Clip& clip);

void blit(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha = 255);
// blit, changing only the target's pixels inside clip.
void blitClipped(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha, const Clip& clip);
void drawLine(Image& target, int x1, int y1, int x2, int y2, Colour colour);
void fillBox(Image& target, int x1, int y1, int x2, int y2, Colour colour);
void drawArc(Image& target, int cx, int cy, int radius, Colour colour, double start, double end, bool filled);
void setPixel(int x, int y, Colour colour);  // on the work page; outside it or its clip is ignored
// count pixels from row on take colour at the given alpha as blendPixel gives it (alpha 1..254), or become
// colour itself at 255 and above; nothing changes at 0 and below.
void blendSpan(Colour* row, int count, Colour colour, int alpha);
// blendSpan with first, then with second, in one pass over the pixels.
void blendSpanTwice(Colour* row, int count, Colour first, int firstAlpha, Colour second, int secondAlpha);
// blendSpanTwice over height rows of width pixels, stride pixels apart: the weights are made once for all.
void blendBlockTwice(Colour* topLeft, int stride, int width, int height, Colour first, int firstAlpha, Colour second,
                     int secondAlpha);

// One channel of the alpha blend: dst + floor((src - dst) * (alpha + 1) / 256).
constexpr int blendChannel(int dst, int src, int alpha) {
    const int product = (src - dst) * (alpha + 1);
    // An arithmetic shift floors, also for a negative difference.
    return dst + (product >> 8);
}

constexpr Colour blendPixel(Colour dst, Colour src, int alpha) {
    const int r = blendChannel(static_cast<int>((dst >> 16) & 0xFF), static_cast<int>((src >> 16) & 0xFF), alpha);
    const int g = blendChannel(static_cast<int>((dst >> 8) & 0xFF), static_cast<int>((src >> 8) & 0xFF), alpha);
    const int b = blendChannel(static_cast<int>(dst & 0xFF), static_cast<int>(src & 0xFF), alpha);
    return (static_cast<Colour>(r) << 16) | (static_cast<Colour>(g) << 8) | static_cast<Colour>(b);
}

}  // namespace noosle
