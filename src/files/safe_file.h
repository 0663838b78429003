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
void setFileCalls(const FileCalls& calls);
void resetFileCalls();

// True when the file now holds exactly the bytes; false leaves the old file as it was.
bool writeFileSafely(const std::string& path, const std::string& bytes);

// The whole file; empty when it cannot be read.
std::string readWholeFile(const std::string& path);

}  // namespace noosle
