// Any bytes as a picture file: the reader may refuse them, but must never write outside the buffer.
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    noosle::Image image = noosle::createImage(28, 29);
    noosle::loadBitmapFromMemory(data, size, image);
    return 0;
}
