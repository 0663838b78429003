#include "platform/page_scale.h"

#include <algorithm>
#include <cstring>

namespace noosle {

namespace {

// a and b mixed, b by weight of scaleWeightOne, each channel rounded. Red and blue go through one product
// and green through another: with at most eight bits of weight no channel reaches into its neighbour.
Colour mixPixels(Colour a, Colour b, int weight) {
    const auto wa = static_cast<Colour>(scaleWeightOne - weight);
    const auto wb = static_cast<Colour>(weight);
    const Colour redBlue = (((a & 0xFF00FF) * wa + (b & 0xFF00FF) * wb + 0x800080) >> 8) & 0xFF00FF;
    const Colour green = (((a & 0x00FF00) * wa + (b & 0x00FF00) * wb + 0x008000) >> 8) & 0x00FF00;
    return redBlue | green;
}

}  // namespace

// A window pixel is 1/s page pixels wide at scale s. Its centre tells which block edge is nearest; it mixes the
// page pixel beyond that edge by the share of its width that lies beyond, which is zero for a window pixel
// wholly inside a block. Below the page's own size (a desktop smaller than the page) a window pixel is wider
// than a page pixel, and the mix spans one page pixel: plain linear.
std::vector<ScaleTap> scaleTaps(int n, int span) {
    std::vector<ScaleTap> taps(static_cast<std::size_t>(std::max(span, 0)));
    if (n <= 0 || span <= 0) {
        return taps;
    }
    // Positions count in steps of 1 / (2 span) page pixels. A window pixel is then 2 n steps wide, or 2 span
    // steps where it is wider than a page pixel.
    const long long twoSpans = 2LL * span;
    const long long halfWidth = std::min(n, span);
    for (int i = 0; i < span; ++i) {
        const long long centre = (2LL * i + 1) * n;
        const long long edge = (centre + span) / twoSpans;  // the block edge nearest to the centre, in page pixels
        // How far the window pixel reaches beyond that edge, of its width 2 halfWidth.
        const long long beyond = centre - edge * twoSpans + halfWidth;
        ScaleTap& tap = taps[static_cast<std::size_t>(i)];
        if (edge <= 0 || edge >= n) {
            tap.first = edge <= 0 ? 0 : n - 1;  // the page's own edge: nothing to mix with
            continue;
        }
        long long weight = 0;
        if (beyond >= 2 * halfWidth) {
            weight = scaleWeightOne;
        } else if (beyond > 0) {
            weight = (beyond * scaleWeightOne + halfWidth) / (2 * halfWidth);
        }
        tap.first = static_cast<int>(weight == scaleWeightOne ? edge : edge - 1);
        tap.weight = weight == scaleWeightOne ? 0 : static_cast<int>(weight);
    }
    return taps;
}

void PageScaler::setViewport(const PageRect& next) {
    if (next.x == view.x && next.y == view.y && next.w == view.w && next.h == view.h && !columns.empty()) {
        return;
    }
    view = next;
    columns = scaleTaps(pageWidth, view.w);
    rows = scaleTaps(pageHeight, view.h);
    columnsAsThePage = view.w == pageWidth;
}

void PageScaler::scaleAcross(const Image& page, int row, const PageRect& windowRect, Colour* out) const {
    const Colour* source = &page.pixels[static_cast<std::size_t>(row) * page.width];
    const int count = windowRect.w;
    if (columnsAsThePage) {
        source += windowRect.x - view.x;
        for (int i = 0; i < count; ++i) {
            out[i] = source[i] & rgbMask;
        }
        return;
    }
    const ScaleTap* taps = &columns[static_cast<std::size_t>(windowRect.x - view.x)];
    for (int i = 0; i < count; ++i) {
        const ScaleTap tap = taps[i];
        out[i] = tap.weight == 0 ? source[tap.first] & rgbMask
                                 : mixPixels(source[tap.first], source[tap.first + 1], tap.weight);
    }
}

PageScaler::ScaledRow* PageScaler::knownRow(int row) {
    if (upper.row == row) {
        return &upper;
    }
    return lower.row == row ? &lower : nullptr;
}

// Rows are asked for from top to bottom, so the row kept longer is the lower one.
PageScaler::ScaledRow& PageScaler::rowToReplace() { return upper.row < lower.row ? upper : lower; }

const Colour* PageScaler::scaledRow(const Image& page, int row, const PageRect& windowRect) {
    if (const ScaledRow* known = knownRow(row)) {
        return known->pixels;
    }
    ScaledRow& into = rowToReplace();
    into.row = row;
    into.buffer.resize(static_cast<std::size_t>(windowRect.w));
    scaleAcross(page, row, windowRect, into.buffer.data());
    into.pixels = into.buffer.data();
    return into.pixels;
}

void PageScaler::scale(const Image& page, const PageRect& windowRect, Colour* out, std::size_t stride) {
    if (windowRect.w <= 0 || windowRect.h <= 0 || page.width != pageWidth || page.height != pageHeight) {
        return;
    }
    upper.row = -1;  // kept rows hold the columns of the last rectangle
    lower.row = -1;
    const std::size_t bytes = static_cast<std::size_t>(windowRect.w) * sizeof(Colour);
    for (int wy = windowRect.y; wy < windowRect.y + windowRect.h; ++wy, out += stride) {
        const ScaleTap tap = rows[static_cast<std::size_t>(wy - view.y)];
        if (tap.weight == 0) {
            // A window row of one page row is written in place, and the next ones of the same row copy it.
            if (const ScaledRow* known = knownRow(tap.first)) {
                std::memcpy(out, known->pixels, bytes);
                continue;
            }
            scaleAcross(page, tap.first, windowRect, out);
            ScaledRow& into = rowToReplace();
            into.row = tap.first;
            into.pixels = out;
            continue;
        }
        const Colour* top = scaledRow(page, tap.first, windowRect);
        const Colour* bottom = scaledRow(page, tap.first + 1, windowRect);
        for (int i = 0; i < windowRect.w; ++i) {
            out[i] = mixPixels(top[i], bottom[i], tap.weight);
        }
    }
}

}  // namespace noosle
