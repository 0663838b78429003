/*
 * Compares a page pixel by pixel with its stored PNG and explains a mismatch in the test's
 * message. matchesGolden either rewrites the reference or reads it, checks the sizes and lets
 * differenceOf count and enclose the differing pixels. On failure writeFailurePictures saves the
 * images and adds their paths to the message. Colours are compared through rgbMask, so bits
 * outside red, green and blue make no difference.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "support/png_file.h"

namespace noosle::testing {

namespace fs = std::filesystem;

namespace {

constexpr Colour differenceColour = 0xFF0000;

// Only the exact value "1" turns updating on; "0", "true" or an empty value leave the comparison
// running.
bool updating() {
    const char* update = std::getenv("NOOSLE_UPDATE_GOLDENS");
    return update != nullptr && std::strcmp(update, "1") == 0;
}

fs::path referencePath(const std::string& name) { return fs::path(NOOSLE_SOURCE_DIR) / "tests/golden" / (name + ".png"); }

Colour dimmedGrey(Colour c) {
    // The sum of three channels divided by 6 is half their mean: white gives 765 / 6 = 127, so
    // 0x7F7F7F. At half brightness and without any hue, the background cannot be mistaken for the
    // red marks.
    const Colour grey = (((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 6;
    return (grey << 16) | (grey << 8) | grey;
}

std::string hex(Colour c) {
    std::ostringstream out;
    // Padded to six digits, so 0xFF is shown as 0x0000FF.
    out << "0x" << std::hex << std::uppercase << std::setw(6) << std::setfill('0') << (c & rgbMask);
    return out.str();
}

// The bounds include their edge pixels. With a count of 0 the right and bottom of -1 describe an
// empty rectangle.
struct Difference {
    int count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    Colour firstActual = 0, firstReference = 0;
};

// Both images must have the same size, as the reference is read at the page's coordinates;
// matchesGolden checks this before the call.
Difference differenceOf(const Image& actual, const Image& reference) {
    Difference d;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const Colour a = actual.at(x, y) & rgbMask;
            const Colour r = reference.at(x, y) & rgbMask;
            if (a == r) {
                continue;
            }
            if (d.count++ == 0) {
                // The first hit replaces the whole record, count included, and so sets all four
                // bounds to that pixel.
                d = {1, x, y, x, y, a, r};
            }
            // Rows are scanned downwards, so top stays that of the first hit and bottom is simply
            // the current row; only the sides need comparing. Hits at (5, 2) and (3, 4) give left
            // 3, top 2, right 5, bottom 4.
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.bottom = y;
        }
    }
    return d;
}

// Writes the three pictures for a person to look at and returns where they are.
std::string writeFailurePictures(const std::string& name, const Image& actual, const Image* reference) {
    const fs::path folder = fs::path(NOOSLE_BINARY_DIR) / "test-output/golden";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    std::ostringstream where;
    const fs::path actualPath = folder / (name + ".actual.png");
    writePng(actualPath.string(), actual);
    where << "\n  actual:     " << actualPath.string();
    if (reference != nullptr) {
        const fs::path referenceCopy = folder / (name + ".reference.png");
        const fs::path differencePath = folder / (name + ".difference.png");
        writePng(referenceCopy.string(), *reference);
        where << "\n  reference:  " << referenceCopy.string();
        // With different sizes the same index would mean different places in the two images, so
        // the difference picture is left out and the other two have to do.
        if (reference->width == actual.width && reference->height == actual.height) {
            writePng(differencePath.string(), differencePicture(actual, *reference));
            where << "\n  difference: " << differencePath.string();
        }
    }
    where << "\n  after an intended change: scripts/update-goldens.sh";
    return where.str();
}

}  // namespace

Image differencePicture(const Image& actual, const Image& reference) {
    // Starts as a copy to take over the reference's size; each pixel is then overwritten.
    Image picture = reference;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const bool differs = (actual.pixels[i] & rgbMask) != (reference.pixels[i] & rgbMask);
        picture.pixels[i] = differs ? differenceColour : dimmedGrey(reference.pixels[i]);
    }
    return picture;
}

::testing::AssertionResult matchesGolden(const Image& page, const std::string& name) {
    // Checked before the update branch, so an empty page can never replace a good reference.
    if (page.empty()) {
        return ::testing::AssertionFailure() << "no page to compare with " << name;
    }
    const fs::path path = referencePath(name);
    // When updating, the page is written without being compared, so the result says nothing about
    // whether it changed.
    if (updating()) {
        if (!writePng(path.string(), page)) {
            return ::testing::AssertionFailure() << "could not write " << path.string();
        }
        return ::testing::AssertionSuccess() << "updated " << path.string();
    }
    const std::optional<Image> reference = readPng(path.string());
    // A missing reference is a failure, not a reason to create one; the page is still saved so
    // that it can be looked at.
    if (!reference) {
        return ::testing::AssertionFailure() << "no reference picture " << path.string()
                                             << writeFailurePictures(name, page, nullptr);
    }
    if (reference->width != page.width || reference->height != page.height) {
        return ::testing::AssertionFailure() << name << ": the page is " << page.width << " x " << page.height
                                             << ", the reference " << reference->width << " x "
                                             << reference->height << writeFailurePictures(name, page, &*reference);
    }
    const Difference d = differenceOf(page, *reference);
    if (d.count == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << name << ": " << d.count
                                         << " pixels differ within (" << d.left << ", " << d.top << ")-(" << d.right
                                         << ", " << d.bottom << "); the first is " << hex(d.firstActual)
                                         << " instead of " << hex(d.firstReference)
                                         << writeFailurePictures(name, page, &*reference);
}

}  // namespace noosle::testing
