// Faults of the machine a player's game meets, made real for a test: odd kinds of files where the game
// expects its files, root's power to read everything taken away for a while, a full or read-only disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace noosle::testing {

enum class FileFault { Directory, EndlessDevice, EmptyDevice, Fifo, Socket, Unreadable, Oversized };

const char* faultName(FileFault fault);
// A failing case of a fault table names its fault instead of dumping its bytes.
inline void PrintTo(FileFault fault, std::ostream* out) { *out << faultName(fault); }

// Puts the fault where path is. Oversized keeps the file's bytes and grows it (sparsely) to size bytes;
// Unreadable keeps them and takes every permission (root needs a NoReadingForRoot as well).
// A socket stays bound until clearSockets().
void plantFault(FileFault fault, const std::string& path, std::uint64_t size = 0);
void clearSockets();

// While it lives, root is held to the file permissions like any player (its override capabilities are
// dropped from the effective set and given back at the end). Does nothing for another user.
class NoReadingForRoot {
public:
    NoReadingForRoot();
    ~NoReadingForRoot();
    NoReadingForRoot(const NoReadingForRoot&) = delete;
    NoReadingForRoot& operator=(const NoReadingForRoot&) = delete;

private:
    bool dropped = false;
};

// Mounts in a mount namespace of this test process alone, so that nothing is left mounted on the machine.
// False where the process may not mount (not root, or a container without the right).
bool privateMountsPossible();
bool mountSmallDisk(const std::string& folder, int kilobytes);
bool setReadOnly(const std::string& folder, bool readOnly);  // the folder, mounted onto itself
void unmount(const std::string& folder);

// Fills the disk that holds folder until nothing more fits; returns the filler's path.
std::string fillDisk(const std::string& folder);
// A write as a full disk answers it, for a SaveFolder's calls: nothing written, ENOSPC.
ssize_t fullDiskWrite(int fd, const void* data, std::size_t size);

}  // namespace noosle::testing
