// The browser build's files: the player's folder lies in the browser's storage (read back by web_storage.js
// before the game starts), pictures are read without SDL, and no helper program can run.
#include <string>

#include "platform/file_dialog.h"
#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/web_bmp.h"

namespace noosle {

std::string playerDataDir() { return "/player"; }

BitmapLoad loadBitmap(const std::string& path, Image& image) {
    std::string bytes;
    if (!readRegularFile(path, largestPictureFile, bytes)) {
        return BitmapLoad::NotOpened;
    }
    return decodeBmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image);
}

BitmapLoad loadBitmapFromMemory(const void* data, std::size_t size, Image& image) {
    return decodeBmp(static_cast<const unsigned char*>(data), size, image);
}

// A page starts no programs: the file choice is the page's own file input (web_file_input.cpp).
HelperProgram::~HelperProgram() = default;

bool HelperProgram::start(const std::vector<std::string>&) {
    answer = ProgramResult{};
    return false;
}

bool HelperProgram::poll() { return true; }

void HelperProgram::stop() {}

void HelperProgram::closeOutput() {}

}  // namespace noosle
