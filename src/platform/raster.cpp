#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace noosle {

namespace {

Image pages[2];
int workIndex = 1;
int visibleIndex = 0;

Image& ensurePage(int index) {
    Image& page = pages[index];
    if (page.empty()) {
        page.width = pageWidth;
        page.height = pageHeight;
        page.pixels.assign(static_cast<std::size_t>(pageWidth) * pageHeight, 0);
    }
    return page;
}

double normalisedAngle(double angle) {
    constexpr double fullTurn = 2.0 * M_PI;
    double a = std::fmod(angle, fullTurn);
    if (a < 0) {
        a += fullTurn;
    }
    return a;
}

bool angleInRange(double angle, double start, double end) {
    if (end - start >= 2.0 * M_PI - 1e-3) {
        return true;
    }
    const double a = normalisedAngle(angle - start);
    const double span = end - start;
    return a <= span + 1e-9;
}

void plot(Image& target, int x, int y, Colour colour) {
    if (target.contains(x, y)) {
        target.at(x, y) = colour;
    }
}

}  // namespace

Image createImage(int width, int height) {
    Image image;
    if (width < 1 || width > maxImageWidth || height < 1 || height > maxImageHeight) {
        return image;
    }
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, keyColour);
    return image;
}

void destroyImage(Image& image) {
    image.width = 0;
    image.height = 0;
    image.pixels.clear();
    image.pixels.shrink_to_fit();
}

void resetPages() {
    for (int i = 0; i < 2; ++i) {
        destroyImage(pages[i]);
        ensurePage(i);
    }
    workIndex = 1;
    visibleIndex = 0;
}

void setPages(int work, int visible) {
    if (work >= 0 && work <= 1) {
        workIndex = work;
    }
    if (visible >= 0 && visible <= 1) {
        visibleIndex = visible;
    }
}

Image& workPage() { return ensurePage(workIndex); }

const Image& visiblePage() { return ensurePage(visibleIndex); }

void copyWorkToVisible() {
    Image& work = workPage();
    Image& visible = ensurePage(visibleIndex);
    if (&work != &visible) {
        visible.pixels = work.pixels;
    }
}

void clearScreen() {
    Image& work = workPage();
    std::fill(work.pixels.begin(), work.pixels.end(), 0u);
}

void blit(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha) {
    if (source.empty() || target.empty()) {
        return;
    }
    if (mode == BlitMode::AlphaBlend && alpha <= 0) {
        return;
    }
    const bool opaque = mode == BlitMode::Transparent || alpha >= 255;
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(source.width, target.width - x);
    const int bottom = std::min(source.height, target.height - y);
    for (int sy = top; sy < bottom; ++sy) {
        const Colour* src = &source.pixels[static_cast<std::size_t>(sy) * source.width];
        Colour* dst = &target.pixels[static_cast<std::size_t>(sy + y) * target.width + x];
        for (int sx = left; sx < right; ++sx) {
            const Colour s = src[sx] & rgbMask;
            if (s == keyColour) {
                continue;
            }
            dst[sx] = opaque ? src[sx] : blendPixel(dst[sx], src[sx], alpha);
        }
    }
}

void drawLine(Image& target, int x1, int y1, int x2, int y2, Colour colour) {
    // Bresenham: exact end points, both included.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        plot(target, x, y, colour);
        if (x == x2 && y == y2) {
            break;
        }
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void fillBox(Image& target, int x1, int y1, int x2, int y2, Colour colour) {
    const int left = std::max(0, std::min(x1, x2));
    const int right = std::min(target.width - 1, std::max(x1, x2));
    const int top = std::max(0, std::min(y1, y2));
    const int bottom = std::min(target.height - 1, std::max(y1, y2));
    if (left > right) {
        return;  // wholly beside the image
    }
    for (int y = top; y <= bottom; ++y) {
        Colour* row = &target.pixels[static_cast<std::size_t>(y) * target.width];
        std::fill(row + left, row + right + 1, colour);
    }
}

void drawArc(Image& target, int cx, int cy, int radius, Colour colour, double start, double end, bool filled) {
    if (radius < 0 || end < start) {
        return;
    }
    if (filled) {
        // Every pixel whose centre lies within half a pixel of the circle and inside the angle range.
        const double limit = (radius + 0.5) * (radius + 0.5);
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                if (dx * dx + dy * dy > limit) {
                    continue;
                }
                if ((dx != 0 || dy != 0) && !angleInRange(std::atan2(-dy, dx), start, end)) {
                    continue;
                }
                plot(target, cx + dx, cy + dy, colour);
            }
        }
        return;
    }
    // Points along the arc, close enough that neighbouring points touch.
    const double step = radius > 0 ? 0.5 / radius : 1.0;
    for (double a = start;; a += step) {
        const double angle = std::min(a, end);
        const int px = static_cast<int>(std::lround(cx + radius * std::cos(angle)));
        const int py = static_cast<int>(std::lround(cy - radius * std::sin(angle)));
        plot(target, px, py, colour);
        if (angle >= end) {
            break;
        }
    }
}

void setPixel(int x, int y, Colour colour) { plot(workPage(), x, y, colour); }

}  // namespace noosle
