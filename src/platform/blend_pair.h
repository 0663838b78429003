// blendBlockTwice's weights made once for many blocks.
#pragma once

#include <cstdint>

#include "platform/raster.h"

namespace noosle {

// A panel blends with a few pairs of colours over a frame's curves, where a block is often a few pixels of
// one row: making the weights for each block would cost more than the pixels.
class BlendPair {
public:
    BlendPair(Colour first, int firstAlpha, Colour second, int secondAlpha);
    bool is(Colour first, int firstAlpha, Colour second, int secondAlpha) const {
        return first == first_ && firstAlpha == firstAlpha_ && second == second_ && secondAlpha == secondAlpha_;
    }
    // As blendBlockTwice with this pair.
    void blendBlock(Colour* topLeft, int stride, int width, int height) const;

private:
    Colour first_, second_;
    int firstAlpha_, secondAlpha_;
    bool lanesOnly_;  // both blends fit the 16-bit lanes (no alpha of 255 and more, a first that blends)
    bool twice_;
    alignas(16) std::int16_t keep1_[8], cm1_[8], keep2_[8], cm2_[8];
};

}  // namespace noosle
