// Files written so that an interruption leaves the old file or the new one, never a broken one:
// the bytes go to a temporary file in the same folder, are flushed to the disk, and only then is the
// temporary file renamed over the old one.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace noosle {

// The system calls of a save, replaceable so that a test can make any of them fail.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

FileCalls systemFileCalls();

// True when the file now holds exactly the bytes; false leaves the old file as it was and puts the
// reason (an errno value) into failure.
bool writeFileSafely(const std::string& path, const std::string& bytes, int& failure, const FileCalls& calls);

// A stored file (settings, scores) whole; empty when it is no readable file of a stored file's size.
std::string readWholeFile(const std::string& path);

// An exclusive lock on a lock file, held while the object lives; the kernel drops it when the game dies.
// Where the lock file cannot be made, or another holder keeps it too long, the caller goes on without it.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::string& lockPath);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    bool held() const { return locked; }

private:
    int fd = -1;
    bool locked = false;
};

}  // namespace noosle
