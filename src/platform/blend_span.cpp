// The uniform blends of panels and shadows: every pixel of a span blended with one colour at one alpha.
#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/blend_pair.h"
#include "platform/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace noosle {

namespace {

#if defined(__SSE2__)
constexpr int lanes = 4;

__m128i load(const Colour* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void store(Colour* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

#if defined(__x86_64__)
// Eight pixels at a time where the processor has AVX2, with the same sums as the four-pixel steps below, so
// the pixels come out the same; the pixels past the last whole eight are left to those. Returns how many
// were blended.
constexpr int wideLanes = 8;

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}

__attribute__((target("avx2"))) __m256i wideWeights(Colour colour, int alpha, __m256i& keep) {
    const int m = alpha + 1;
    keep = _mm256_set1_epi16(static_cast<short>(256 - m));
    return _mm256_mullo_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), _mm256_setzero_si256()),
                              _mm256_set1_epi16(static_cast<short>(m)));
}

__attribute__((target("avx2"))) __m256i wideBlend(__m256i lanes16, __m256i keep, __m256i cm) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(lanes16, keep), cm), 8);
}

__attribute__((target("avx2"))) int blendWide(Colour* dst, int count, Colour first, int firstAlpha, Colour second,
                                              int secondAlpha, bool twice) {
    __m256i keep1;
    __m256i keep2;
    const __m256i cm1 = wideWeights(first, firstAlpha, keep1);
    const __m256i cm2 = wideWeights(second, secondAlpha, keep2);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rgb = _mm256_set1_epi32(static_cast<int>(rgbMask));
    int i = 0;
    for (; i + wideLanes <= count; i += wideLanes) {
        auto* at = reinterpret_cast<__m256i*>(dst + i);
        const __m256i d = _mm256_loadu_si256(at);
        __m256i low = wideBlend(_mm256_unpacklo_epi8(d, zero), keep1, cm1);
        __m256i high = wideBlend(_mm256_unpackhi_epi8(d, zero), keep1, cm1);
        if (twice) {
            low = wideBlend(low, keep2, cm2);
            high = wideBlend(high, keep2, cm2);
        }
        _mm256_storeu_si256(at, _mm256_and_si256(_mm256_packus_epi16(low, high), rgb));
    }
    return i;
}

int blendWideFirst(Colour* dst, int count, Colour first, int firstAlpha, Colour second, int secondAlpha,
                   bool twice) {
    return hasAvx2() ? blendWide(dst, count, first, firstAlpha, second, secondAlpha, twice) : 0;
}
#else
int blendWideFirst(Colour*, int, Colour, int, Colour, int, bool) { return 0; }
#endif

// With one source colour, dst + floor((c - dst) * m / 256) is (dst * (256 - m) + c * m) >> 8 for whole
// numbers, and that sum stays below 65536: one multiply a lane, with c * m worked out once.
void blendRowUniform(Colour* dst, int count, Colour colour, int alpha) {
    int i = blendWideFirst(dst, count, colour, alpha, colour, 0, false);
#if defined(__SSE2__)
    const int m = alpha + 1;
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - m));
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    const __m128i cm = _mm_mullo_epi16(c, _mm_set1_epi16(static_cast<short>(m)));
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(rgbMask));
    for (; i + lanes <= count; i += lanes) {
        const __m128i d = load(dst + i);
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep), cm), 8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep), cm), 8);
        store(dst + i, _mm_and_si128(_mm_packus_epi16(low, high), rgb));
    }
#endif
    for (; i < count; ++i) {
        dst[i] = blendPixel(dst[i], colour, alpha);
    }
}

// Two uniform blends in one pass, as blendRowUniform twice: the first result stays in its 16-bit lanes,
// which already hold whole channel values, until the second is applied.
void blendRowUniformTwice(Colour* dst, int count, Colour first, int firstAlpha, Colour second, int secondAlpha) {
    int i = blendWideFirst(dst, count, first, firstAlpha, second, secondAlpha, true);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto weights = [&](Colour colour, int alpha, __m128i& keep, __m128i& cm) {
        const int m = alpha + 1;
        keep = _mm_set1_epi16(static_cast<short>(256 - m));
        cm = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero),
                             _mm_set1_epi16(static_cast<short>(m)));
    };
    __m128i keep1, cm1, keep2, cm2;
    weights(first, firstAlpha, keep1, cm1);
    weights(second, secondAlpha, keep2, cm2);
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(rgbMask));
    const auto twice = [&](__m128i lanes16) {
        const __m128i once = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lanes16, keep1), cm1), 8);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(once, keep2), cm2), 8);
    };
    for (; i + lanes <= count; i += lanes) {
        const __m128i d = load(dst + i);
        const __m128i low = twice(_mm_unpacklo_epi8(d, zero));
        const __m128i high = twice(_mm_unpackhi_epi8(d, zero));
        store(dst + i, _mm_and_si128(_mm_packus_epi16(low, high), rgb));
    }
#endif
    for (; i < count; ++i) {
        dst[i] = blendPixel(blendPixel(dst[i], first, firstAlpha), second, secondAlpha);
    }
}

}  // namespace

void blendSpan(Colour* row, int count, Colour colour, int alpha) {
    if (alpha <= 0 || count <= 0) {
        return;
    }
    if (alpha >= 255) {
        std::fill(row, row + count, colour);
        return;
    }
    blendRowUniform(row, count, colour, alpha);
}

void blendSpanTwice(Colour* row, int count, Colour first, int firstAlpha, Colour second, int secondAlpha) {
    if (count <= 0) {
        return;
    }
    const bool firstBlends = firstAlpha > 0 && firstAlpha < 255;
    const bool secondBlends = secondAlpha > 0 && secondAlpha < 255;
    if (!firstBlends || !secondBlends) {
        blendSpan(row, count, first, firstAlpha);
        blendSpan(row, count, second, secondAlpha);
        return;
    }
    blendRowUniformTwice(row, count, first, firstAlpha, second, secondAlpha);
}

// A panel's straight edge repainted where it moved is a block a few pixels wide and hundreds high: per row,
// only the pixels cost, not setting up the weights.
void blendBlockTwice(Colour* topLeft, int stride, int width, int height, Colour first, int firstAlpha, Colour second,
                     int secondAlpha) {
    BlendPair(first, firstAlpha, second, secondAlpha).blendBlock(topLeft, stride, width, height);
}

// The lanes as _mm_unpacklo_epi8 spreads two pixels (blue, green, red, the unused byte), times m; keep is 256 - m.
BlendPair::BlendPair(Colour first, int firstAlpha, Colour second, int secondAlpha)
    : first_(first), second_(second), firstAlpha_(firstAlpha), secondAlpha_(secondAlpha) {
    const auto blends = [](int alpha) { return alpha > 0 && alpha < 255; };
    lanesOnly_ = blends(firstAlpha) && (blends(secondAlpha) || secondAlpha <= 0);
    twice_ = secondAlpha > 0;
    const int m1 = lanesOnly_ ? firstAlpha + 1 : 0;
    const int m2 = lanesOnly_ && twice_ ? secondAlpha + 1 : 0;
    constexpr int channelBits = 8;
    constexpr int channelsPerPixel = 4;
    for (int k = 0; k < 8; ++k) {
        const auto lane = [&](Colour c, int m) {
            const auto channel = static_cast<int>((c >> (channelBits * (k % channelsPerPixel))) & 0xFF);
            return static_cast<std::int16_t>(static_cast<std::uint16_t>(channel * m));
        };
        keep1_[k] = static_cast<std::int16_t>(256 - m1);
        keep2_[k] = static_cast<std::int16_t>(256 - m2);
        cm1_[k] = lane(first, m1);
        cm2_[k] = lane(second, m2);
    }
}

void BlendPair::blendBlock(Colour* topLeft, int stride, int width, int height) const {
    constexpr int wideRow = 16;  // from here on a row gains more from the eight-pixel steps
    if (width <= 0 || height <= 0) {
        return;
    }
    if (width >= wideRow || !lanesOnly_) {
        for (int y = 0; y < height; ++y) {
            blendSpanTwice(topLeft + static_cast<std::ptrdiff_t>(y) * stride, width, first_, firstAlpha_, second_,
                           secondAlpha_);
        }
        return;
    }
    // As blendRowUniform: (dst * (256 - m) + c * m) >> 8 a channel, the second blend over the first.
#if defined(__SSE2__)
    const bool twice = twice_;
    const __m128i zero = _mm_setzero_si128();
    const auto weights = [](const std::int16_t* eight) { return _mm_load_si128(reinterpret_cast<const __m128i*>(eight)); };
    const __m128i keep1 = weights(keep1_);
    const __m128i v1 = weights(cm1_);
    const __m128i keep2 = weights(keep2_);
    const __m128i v2 = weights(cm2_);
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(rgbMask));
    const auto lanes16 = [&](__m128i d) {
        const __m128i once = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, keep1), v1), 8);
        return twice ? _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(once, keep2), v2), 8) : once;
    };
    for (int y = 0; y < height; ++y) {
        Colour* row = topLeft + static_cast<std::ptrdiff_t>(y) * stride;
        int i = 0;
        for (; i + lanes <= width; i += lanes) {
            const __m128i d = load(row + i);
            const __m128i low = lanes16(_mm_unpacklo_epi8(d, zero));
            const __m128i high = lanes16(_mm_unpackhi_epi8(d, zero));
            store(row + i, _mm_and_si128(_mm_packus_epi16(low, high), rgb));
        }
        // The last one to three pixels in the low lanes, loaded and stored no further than the block reaches.
        if (i + 2 <= width) {
            const __m128i d = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + i));
            const __m128i low = lanes16(_mm_unpacklo_epi8(d, zero));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i), _mm_and_si128(_mm_packus_epi16(low, low), rgb));
            i += 2;
        }
        if (i < width) {
            const __m128i d = _mm_cvtsi32_si128(static_cast<int>(row[i]));
            const __m128i low = lanes16(_mm_unpacklo_epi8(d, zero));
            row[i] = static_cast<Colour>(_mm_cvtsi128_si32(_mm_packus_epi16(low, low))) & rgbMask;
        }
    }
#else
    for (int y = 0; y < height; ++y) {
        Colour* row = topLeft + static_cast<std::ptrdiff_t>(y) * stride;
        for (int i = 0; i < width; ++i) {
            row[i] = blendPixel(row[i], first_, firstAlpha_);
            if (twice_) {
                row[i] = blendPixel(row[i], second_, secondAlpha_);
            }
        }
    }
#endif
}

}  // namespace noosle
