/*
 * Keeps a work page and a visible page in memory and draws pictures, lines, boxes, arcs and single
 * pixels into images. workPage is the counted way to the work page: it raises the use counter and
 * first runs a hook that was put off until the next use. Blits are cut to the target and a clip,
 * then go row by row through a keyed copy or blend, four pixels at a time with SSE2 and singly for
 * the rest, with the same result. Lines, boxes and arcs are cut to their target only; setPixel
 * alone looks up the work clip itself.
 */
#include "platform/raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/page_use.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace noosle {

namespace {

// Made on first use by ensurePage; workIndex and visibleIndex say which is which and may be equal.
Image pages[2];
int workIndex = 1;
int visibleIndex = 0;
unsigned long pageUses = 0;
Clip clip;
void (*pageHook)() = nullptr;

void runPageHook() {
    if (pageHook != nullptr) {
        void (*const hook)() = pageHook;
        // Cleared before the call: the hook may draw through workPage without starting itself
        // again, and may register a new hook.
        pageHook = nullptr;
        hook();
    }
}

Image& ensurePage(int index) {
    Image& page = pages[index];
    if (page.empty()) {
        page.width = pageWidth;
        page.height = pageHeight;
        // A page starts as 0, which is black, while createImage starts with the key colour.
        page.pixels.assign(static_cast<std::size_t>(pageWidth) * pageHeight, 0);
    }
    return page;
}

double normalisedAngle(double angle) {
    constexpr double fullTurn = 2.0 * M_PI;
    double a = std::fmod(angle, fullTurn);
    // fmod keeps the sign of its input: -pi/2 stays negative and becomes 3pi/2 here.
    if (a < 0) {
        a += fullTurn;
    }
    return a;
}

bool angleInRange(double angle, double start, double end) {
    // A range of a full turn, or short of it by no more than a thousandth of a radian, takes in
    // every direction.
    if (end - start >= 2.0 * M_PI - 1e-3) {
        return true;
    }
    // Measured from start, so a range across zero works: from 3pi/2 to 5pi/2, the angle 0 lies
    // pi/2 after start, within the span of pi.
    const double a = normalisedAngle(angle - start);
    const double span = end - start;
    return a <= span + 1e-9;
}

void plot(Image& target, int x, int y, Colour colour) {
    if (target.contains(x, y)) {
        target.at(x, y) = colour;
    }
}

#if defined(__SSE2__)
// Four pixels at a time. A group without key-colour pixels is stored without reading the target, which
// makes a full-page picture cost about one page copy.
constexpr int lanes = 4;

// A lane becomes all ones where the pixel is the key colour and all zeros elsewhere. The top byte
// is masked off, as in the loops for single pixels.
__m128i keyLanes(__m128i s) {
    return _mm_cmpeq_epi32(_mm_and_si128(s, _mm_set1_epi32(static_cast<int>(rgbMask))),
                           _mm_set1_epi32(static_cast<int>(keyColour)));
}

// dst + floor((src - dst) * m / 256) in 16-bit lanes, with m128 = m * 128: the product (2 * difference) *
// (128 * m) is the scalar product times 256 and fits, so its high half is exactly the floored quotient.
__m128i blendLanes(__m128i d, __m128i s, __m128i m128) {
    // With alpha 127, m128 is 128 * 128 = 16384. From 0 to 255 the high half of 510 * 16384 is
    // 127; from 255 to 0 that of -510 * 16384 is -128, giving 127, just as blendChannel does.
    const __m128i twiceDifference = _mm_slli_epi16(_mm_sub_epi16(s, d), 1);
    return _mm_add_epi16(d, _mm_mulhi_epi16(twiceDifference, m128));
}

__m128i blendFour(__m128i d, __m128i s, __m128i m128) {
    // Bytes are widened to 16 bits for the signed differences. Each result lies between d and s,
    // so packing back to bytes cuts nothing off.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = blendLanes(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero), m128);
    const __m128i high = blendLanes(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero), m128);
    // blendPixel leaves the unused top byte zero.
    return _mm_and_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(rgbMask)));
}

// Unaligned access, because a clipped row may start at any pixel.
__m128i load(const Colour* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store(Colour* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// movemask gives one bit for each byte, four to a pixel, so all 16 bits set means four key pixels.
constexpr int allKey = 0xFFFF;
#endif

#if defined(__SSE2__)
// No key pixel: plain store. All key: the target is not touched. A mixture: the target's pixels
// are kept where the mask is set.
void copyGroupKeyed(Colour* dst, __m128i s) {
    const __m128i key = keyLanes(s);
    const int keyBits = _mm_movemask_epi8(key);
    if (keyBits == 0) {
        store(dst, s);
    } else if (keyBits != allKey) {
        store(dst, _mm_or_si128(_mm_and_si128(key, load(dst)), _mm_andnot_si128(key, s)));
    }
}
#endif

// A row of 23 pixels goes as one block of 16, one group of 4 and 3 single pixels; without SSE2 the
// last loop does them all.
void copyRowKeyed(Colour* dst, const Colour* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    // Sixteen pixels without a hole, the common case of a picture, are checked and stored in one go.
    constexpr int block = 4 * lanes;
    for (; i + block <= count; i += block) {
        const __m128i s0 = load(src + i);
        const __m128i s1 = load(src + i + lanes);
        const __m128i s2 = load(src + i + 2 * lanes);
        const __m128i s3 = load(src + i + 3 * lanes);
        const __m128i anyKey =
            _mm_or_si128(_mm_or_si128(keyLanes(s0), keyLanes(s1)), _mm_or_si128(keyLanes(s2), keyLanes(s3)));
        if (_mm_movemask_epi8(anyKey) == 0) {
            store(dst + i, s0);
            store(dst + i + lanes, s1);
            store(dst + i + 2 * lanes, s2);
            store(dst + i + 3 * lanes, s3);
        } else {
            copyGroupKeyed(dst + i, s0);
            copyGroupKeyed(dst + i + lanes, s1);
            copyGroupKeyed(dst + i + 2 * lanes, s2);
            copyGroupKeyed(dst + i + 3 * lanes, s3);
        }
    }
    for (; i + lanes <= count; i += lanes) {
        copyGroupKeyed(dst + i, load(src + i));
    }
#endif
    for (; i < count; ++i) {
        if ((src[i] & rgbMask) != keyColour) {
            dst[i] = src[i];
        }
    }
}

// alpha is 1..254 here.
void blendRowKeyed(Colour* dst, const Colour* src, int count, int alpha) {
    int i = 0;
#if defined(__SSE2__)
    // Alpha 254 gives 255 * 128 = 32640, which still fits a signed 16-bit lane; 255 would give
    // 32768 and turn negative. blitClipped therefore sends 255 and above to the copy.
    const __m128i m128 = _mm_set1_epi16(static_cast<short>((alpha + 1) * 128));
    for (; i + lanes <= count; i += lanes) {
        const __m128i s = load(src + i);
        const __m128i key = keyLanes(s);
        if (_mm_movemask_epi8(key) == allKey) {
            continue;
        }
        const __m128i d = load(dst + i);
        store(dst + i, _mm_or_si128(_mm_and_si128(key, d), _mm_andnot_si128(key, blendFour(d, s, m128))));
    }
#endif
    for (; i < count; ++i) {
        if ((src[i] & rgbMask) != keyColour) {
            dst[i] = blendPixel(dst[i], src[i], alpha);
        }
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
    // Filled with the key colour, a new image is wholly transparent to a blit until something is
    // drawn on it.
    image.pixels.assign(static_cast<std::size_t>(width) * height, keyColour);
    return image;
}

void destroyImage(Image& image) {
    image.width = 0;
    image.height = 0;
    image.pixels.clear();
    // clear alone would keep the memory reserved.
    image.pixels.shrink_to_fit();
}

void resetPages() {
    runPageHook();  // what was put off belongs to the pages going now
    for (int i = 0; i < 2; ++i) {
        // ensurePage fills only an empty page, so the old one must go first for its pixels to be
        // cleared.
        destroyImage(pages[i]);
        ensurePage(i);
    }
    workIndex = 1;
    visibleIndex = 0;
    pageUses = 0;
    clip = wholePage;
}

const Clip& workClip() { return clip; }

void setWorkClip(const Clip& c) { clip = c; }

void setPages(int work, int visible) {
    // Before the indices change, so that work put off still reaches the page it was meant for. An
    // index other than 0 or 1 leaves that page's choice as it was.
    runPageHook();
    if (work >= 0 && work <= 1) {
        workIndex = work;
    }
    if (visible >= 0 && visible <= 1) {
        visibleIndex = visible;
    }
}

Image& workPage() {
    // Counts requests for the page, not pixels changed; resetPages starts again at 0.
    ++pageUses;
    runPageHook();
    return ensurePage(workIndex);
}

unsigned long workPageUses() { return pageUses; }

// There is room for one hook: a new one replaces a hook still waiting, and null drops it.
void beforeNextPageUse(void (*hook)()) { pageHook = hook; }

// Neither counts as a use nor runs the hook, which goes on waiting.
Image& workPageAsItStands() { return ensurePage(workIndex); }

const Image& visiblePage() { return ensurePage(visibleIndex); }

// The pages trade their buffers instead of copying 1.2 MB: the work page is cleared right after a frame is
// shown, so what it holds in between is never seen.
void copyWorkToVisible() {
    // Through workPage, so that drawing put off is done before the buffers change places.
    Image& work = workPage();
    Image& visible = ensurePage(visibleIndex);
    if (&work != &visible) {
        std::swap(work.pixels, visible.pixels);
    }
}

void clearScreen() {
    // The whole page is cleared, whatever the work clip says.
    Image& work = workPage();
    std::fill(work.pixels.begin(), work.pixels.end(), 0u);
}

void blit(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha) {
    blitClipped(target, x, y, source, mode, alpha, Clip{0, 0, target.width, target.height});
}

void blitClipped(Image& target, int x, int y, const Image& source, BlitMode mode, int alpha, const Clip& within) {
    if (source.empty() || target.empty()) {
        return;
    }
    if (mode == BlitMode::AlphaBlend && alpha <= 0) {
        return;
    }
    // Transparent ignores alpha altogether.
    const bool opaque = mode == BlitMode::Transparent || alpha >= 255;
    // A target column or row limit in source pixels; 64-bit so that a picture far off cannot wrap round.
    const auto fromSource = [](long long limit, int at) {
        return static_cast<int>(std::clamp<long long>(limit - at, INT_MIN, INT_MAX));
    };
    // The four limits are in source pixels. A source 100 wide at x = -10 on a target 640 wide,
    // with the whole target as clip, gets left 10 and right min(100, 650) = 100: 90 columns,
    // starting at target column 0.
    const int left = std::max(0, fromSource(std::max(0, within.x1), x));
    const int top = std::max(0, fromSource(std::max(0, within.y1), y));
    const int right = std::min(source.width, fromSource(std::min(target.width, within.x2), x));
    const int bottom = std::min(source.height, fromSource(std::min(target.height, within.y2), y));
    // Without a column left, the pointers below could lie outside the rows. Without a row left,
    // the loop simply does not run.
    if (left >= right) {
        return;
    }
    for (int sy = top; sy < bottom; ++sy) {
        const Colour* src = &source.pixels[static_cast<std::size_t>(sy) * source.width + left];
        Colour* dst = &target.pixels[static_cast<std::size_t>(sy + y) * target.width + x + left];
        if (opaque) {
            copyRowKeyed(dst, src, right - left);
        } else {
            blendRowKeyed(dst, src, right - left, alpha);
        }
    }
}

void drawLine(Image& target, int x1, int y1, int x2, int y2, Colour colour) {
    // Bresenham: exact end points, both included.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // dy is kept negative, so error is the sum of both. From (0,0) to (4,2) it starts at 4 - 2 = 2
    // and the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    int error = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        plot(target, x, y, colour);
        if (x == x2 && y == y2) {
            break;
        }
        // Taken once for both tests, since the first may change error; when both hold, the step is
        // diagonal.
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
    // The corners may come in any order and belong to the box. An empty target makes right -1,
    // which ends the call below.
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
                // With radius 2 the limit is 6.25: (2,1) with 5 is inside, (2,2) with 8 is not.
                if (dx * dx + dy * dy > limit) {
                    continue;
                }
                // The centre has no direction and is drawn for any range. Rows count downwards, so
                // -dy makes angles grow counter-clockwise from the right.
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
        // The last step is cut to end, so the end point itself is drawn.
        const double angle = std::min(a, end);
        const int px = static_cast<int>(std::lround(cx + radius * std::cos(angle)));
        const int py = static_cast<int>(std::lround(cy - radius * std::sin(angle)));
        plot(target, px, py, colour);
        if (angle >= end) {
            break;
        }
    }
}

void setPixel(int x, int y, Colour colour) {
    // The clip leaves out x2 and y2. plot still checks the page's own bounds, since the clip may
    // be set to reach beyond them.
    if (x >= clip.x1 && x < clip.x2 && y >= clip.y1 && y < clip.y2) {
        plot(workPage(), x, y, colour);
    } else {
        workPage();  // a use all the same, as when it falls off the page
    }
}

}  // namespace noosle
