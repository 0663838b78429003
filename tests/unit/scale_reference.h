// What a window pixel must show, worked out the plain way: each page pixel counts by the share of the window
// pixel's square it covers, in floating point. For tests that hold the fast scaling to it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/page_view.h"
#include "platform/raster.h"

namespace noosle::reference {

// The page pixels under window pixel i of span over n page pixels, each with the share of the window pixel
// it covers.
inline std::vector<std::pair<int, double>> sharesOf(int i, int n, int span) {
    const double left = static_cast<double>(i) * n / span;
    const double right = static_cast<double>(i + 1) * n / span;
    std::vector<std::pair<int, double>> shares;
    for (int p = static_cast<int>(std::floor(left)); p < right && p < n; ++p) {
        const double covered = std::min(right, p + 1.0) - std::max(left, static_cast<double>(p));
        if (covered > 0) {
            shares.emplace_back(p, covered / (right - left));
        }
    }
    return shares;
}

// The shares of every window column and row of a viewport, worked out once.
struct ViewShares {
    std::vector<std::vector<std::pair<int, double>>> across;
    std::vector<std::vector<std::pair<int, double>>> down;
};

inline ViewShares sharesOf(const PageRect& view) {
    ViewShares shares;
    for (int x = 0; x < view.w; ++x) {
        shares.across.push_back(sharesOf(x, pageWidth, view.w));
    }
    for (int y = 0; y < view.h; ++y) {
        shares.down.push_back(sharesOf(y, pageHeight, view.h));
    }
    return shares;
}

// Red, green and blue of the window pixel (x, y) inside the viewport, counted from the viewport's corner.
inline std::array<double, 3> sharedColour(const Image& page, const ViewShares& shares, int x, int y) {
    std::array<double, 3> sum{};
    for (const auto& [column, across] : shares.across[static_cast<std::size_t>(x)]) {
        for (const auto& [row, down] : shares.down[static_cast<std::size_t>(y)]) {
            const Colour c = page.at(column, row);
            for (int channel = 0; channel < 3; ++channel) {
                sum[static_cast<std::size_t>(channel)] += across * down * static_cast<double>((c >> (16 - 8 * channel)) & 0xFF);
            }
        }
    }
    return sum;
}

// The largest difference of a channel of seen from the worked-out colour.
inline double channelError(Colour seen, const std::array<double, 3>& expected) {
    double worst = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double value = static_cast<double>((seen >> (16 - 8 * channel)) & 0xFF);
        worst = std::max(worst, std::abs(value - expected[static_cast<std::size_t>(channel)]));
    }
    return worst;
}

}  // namespace noosle::reference
