/*
 * Stands in for a real window by keeping state in members that a test sets beforehand and reads
 * afterwards. Keys leave a queue in the order they were put in, and presenting a page only records
 * it. Time moves only when sleepMs or the script adds to clockSeconds, from which both the timer
 * and the time of day are derived. The bitmap writer is separate and uses none of that state.
 */
#include "platform/headless_backend.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace noosle {

bool HeadlessBackend::openScreen(bool fullScreen) {
    screenOpened = true;
    fullScreenRequested = fullScreen;
    return true;
}

void HeadlessBackend::present(const Image& page, const std::vector<PageRect>& changed) {
    ++framesPresented;
    // Only the address is kept, so the page must outlive every later call of lastPresented.
    presented = &page;
    lastChanged = changed;
}

const Image& HeadlessBackend::lastPresented() const {
    static const Image none;
    return presented != nullptr ? *presented : none;
}

KeyPress HeadlessBackend::pollKey() {
    if (keys.empty()) {
        return {};
    }
    const KeyPress key = keys.front();
    keys.pop_front();
    return key;
}

bool HeadlessBackend::keyWaiting() { return !keys.empty(); }

MouseReading HeadlessBackend::readMouse() { return mouse; }

void HeadlessBackend::sleepMs(int milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    totalSleptMs += milliseconds;
    // Nothing really waits: a sleep of 250 moves the clock on by 0.25 seconds.
    clockSeconds += milliseconds / 1000.0;
}

double HeadlessBackend::timerSeconds() { return clockSeconds; }

TimeOfDay HeadlessBackend::timeOfDay() {
    // The remainder wraps at midnight. With the starting values, 1000 + 43200 = 44200 seconds
    // gives 12:16:40.
    const auto total = static_cast<int>(static_cast<long>(std::floor(clockSeconds + dayOffset)) % 86400);
    return {total / 3600, (total / 60) % 60, total % 60};
}

bool saveBitmap(const std::string& path, const Image& image) {
    if (image.empty()) {
        return false;
    }
    // Each row is padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (image.width * 3 + 3) & ~3;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * image.height;
    std::vector<unsigned char> file(54 + dataSize, 0);
    auto put32 = [&file](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + i] = static_cast<unsigned char>(v >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(image.width));
    put32(22, static_cast<std::uint32_t>(image.height));
    file[26] = 1;
    file[28] = 24;
    put32(34, dataSize);
    for (int y = 0; y < image.height; ++y) {
        // A positive height in the header means rows run bottom up, so y = 0 is written last.
        unsigned char* row = &file[54 + static_cast<std::size_t>(image.height - 1 - y) * rowBytes];
        for (int x = 0; x < image.width; ++x) {
            const Colour c = image.at(x, y);
            row[x * 3 + 0] = static_cast<unsigned char>(c & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace noosle
