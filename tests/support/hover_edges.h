// The points on and just beyond each edge of a hover rectangle (bounds included), and its corners.
#pragma once

#include <vector>

namespace noosle::testing {

struct EdgePoint {
    int dx, dy;
    bool inside;
};

// Offsets from a button's top-left for the rectangle left..right by top..bottom.
inline std::vector<EdgePoint> hoverEdges(int left, int top, int right, int bottom) {
    const int midX = (left + right) / 2;
    const int midY = (top + bottom) / 2;
    return {{left, midY, true},         {left - 1, midY, false},   {right, midY, true},   {right + 1, midY, false},
            {midX, top, true},          {midX, top - 1, false},    {midX, bottom, true},  {midX, bottom + 1, false},
            {left, top, true},          {right, bottom, true},     {left - 1, top - 1, false},
            {right + 1, bottom + 1, false}};
}

}  // namespace noosle::testing
