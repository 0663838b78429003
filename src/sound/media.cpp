#include "sound/media.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/media_device.h"

namespace noosle {

namespace {

int send(const std::string& command, std::string* reply = nullptr) {
    MediaDevice* device = mediaDevice();
    if (device == nullptr) {
        return 1;
    }
    return device->send(command, reply);
}

// The path travels inside double quotes; a quote in it could end the path and smuggle words into the
// command, so such a path is refused like a file that is not there.
bool quotablePath(const std::string& path) { return path.find('"') == std::string::npos; }

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The leading decimal number of a reply ("1234", " 12.5 ms"), rounded to the nearest; 0 when there is
// none. Only plain decimals count: no hexadecimal, no "inf".
int leadingNumber(const std::string& reply) {
    std::size_t i = reply.find_first_not_of(' ');
    if (i == std::string::npos) {
        return 0;
    }
    const std::size_t start = i;
    if (reply[i] == '-' || reply[i] == '+') {
        ++i;
    }
    const std::size_t digitsStart = i;
    while (i < reply.size() && isDigit(reply[i])) {
        ++i;
    }
    if (i < reply.size() && reply[i] == '.') {
        ++i;
        while (i < reply.size() && isDigit(reply[i])) {
            ++i;
        }
    }
    if (i == digitsStart || (i == digitsStart + 1 && reply[digitsStart] == '.')) {
        return 0;
    }
    const double value = std::strtod(reply.substr(start, i - start).c_str(), nullptr);
    constexpr double largest = 2147483647.0;
    return static_cast<int>(std::lround(std::clamp(value, -largest, largest)));
}

}  // namespace

void playMedia(const std::string& file, const std::string& alias, int enabled, const std::string& option) {
    if (enabled == 0) {
        return;
    }
    stopMedia(alias);
    MediaDevice* device = mediaDevice();
    if (device == nullptr) {
        return;
    }
    std::string path;
    if (!device->shortPath(file, path)) {
        return;
    }
    if (!quotablePath(path)) {
        return;
    }
    if (send("open \"" + path + "\" type MPEGVideo alias " + alias) != 0) {
        return;
    }
    send("play " + alias + " from 0 " + option);
}

void stopMedia(const std::string& alias) {
    send("stop " + alias);
    send("close " + alias);
}

int mediaPosition(const std::string& alias) {
    std::string reply;
    if (send("status " + alias + " position", &reply) != 0) {
        return 0;
    }
    return leadingNumber(reply);
}

}  // namespace noosle
