/*
 * Replaces a file in steps that each need the one before: write a temporary file, flush it, close
 * it, rename it over the target, then flush the folder. Writing, flushing and renaming go through
 * the caller's FileCalls, while open, close and unlink go straight to the system. A separate lock
 * class keeps programs that use the same lock file apart, polling for a limited time.
 */
#include "files/safe_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr mode_t newFileMode = 0644;
constexpr int lockAttempts = 300;
constexpr useconds_t lockPauseUs = 10000;  // three seconds in all

std::string folderOf(const std::string& path) {
    // The result is never empty: score.dat gives . and /score.dat gives /.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const std::string& bytes, const FileCalls& calls) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        // One call may take only part of the bytes, so the loop goes on from done; a call
        // interrupted by a signal is repeated.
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
void flushFolder(const std::string& path, const FileCalls& calls) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        calls.fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileCalls systemFileCalls() {
    return FileCalls{[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
                     [](int fd) { return ::fsync(fd); },
                     [](const char* from, const char* to) { return ::rename(from, to); }};
}

bool writeFileSafely(const std::string& path, const std::string& bytes, int& failure, const FileCalls& calls) {
    failure = 0;
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());  // a leftover of an interrupted save
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
    if (fd < 0) {
        failure = errno;
        return false;
    }
    bool done = writeAll(fd, bytes, calls) && calls.fsync(fd) == 0;
    // Kept before close, which may overwrite errno.
    failure = done ? 0 : errno;
    if (::close(fd) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (done && calls.rename(temporary.c_str(), path.c_str()) != 0) {
        done = false;
        failure = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        // A write that returns 0 need not set errno, so EIO keeps a failure from being reported as
        // 0.
        failure = failure != 0 ? failure : EIO;
        return false;
    }
    // The new file is already in place here, so a failed folder flush does not turn the result
    // into false.
    flushFolder(path, calls);
    return true;
}

std::string readWholeFile(const std::string& path) {
    std::string bytes;
    readRegularFile(path, largestStoredFile, bytes);
    return bytes;
}

ExclusiveLock::ExclusiveLock(const std::string& lockPath) {
    fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, newFileMode);
    if (fd < 0) {
        return;
    }
    // Another game holds it only while it saves; one that hangs there must not hang this one too.
    for (int attempt = 0; attempt < lockAttempts; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        ::usleep(lockPauseUs);
    }
}

// The lock file stays on disk. Were it removed, a game waiting on the old file and one making a
// new file could both hold a lock.
ExclusiveLock::~ExclusiveLock() {
    if (fd >= 0) {
        ::close(fd);  // closing drops the lock
    }
}

}  // namespace noosle
