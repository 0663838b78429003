#include "files/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace noosle {

namespace {

constexpr mode_t newFileMode = 0644;

FileCalls activeCalls = systemFileCalls();

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = activeCalls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The rename itself must reach the disk too, or a power cut could bring back the old name.
void flushFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        activeCalls.fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileCalls systemFileCalls() {
    return FileCalls{[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
                     [](int fd) { return ::fsync(fd); },
                     [](const char* from, const char* to) { return ::rename(from, to); }};
}

void setFileCalls(const FileCalls& calls) { activeCalls = calls; }
void resetFileCalls() { activeCalls = systemFileCalls(); }

bool writeFileSafely(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());  // a leftover of an interrupted save
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(fd, bytes) && activeCalls.fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || activeCalls.rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    flushFolder(path);
    return true;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace noosle
