// Exact comparison of a page with a committed reference picture in tests/golden/.
// NOOSLE_UPDATE_GOLDENS=1 writes the references anew instead (scripts/update-goldens.sh).
// On a difference the page, the reference and a difference picture go to <build>/test-output/golden/.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/raster.h"

namespace noosle::testing {

::testing::AssertionResult matchesGolden(const Image& page, const std::string& name);

// The difference picture: the reference dimmed to grey, every differing pixel in full red. Sizes must agree.
Image differencePicture(const Image& actual, const Image& reference);

}  // namespace noosle::testing
