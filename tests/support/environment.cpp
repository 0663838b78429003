/*
 * Makes file and disk faults real through system calls, so the code under test meets genuine
 * kernel errors. Single files are replaced or altered in place, while disk faults use mounts that
 * first move the process into its own mount namespace. Sockets planted at a path stay open in a
 * list shared by the whole process until it is cleared. Permission faults bite for root only while
 * the capability guard is alive.
 */
#include "support/environment.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace noosle::testing {

namespace fs = std::filesystem;

namespace {

std::vector<int> boundSockets;

void bindSocket(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("no socket at " + path);
    }
    boundSockets.push_back(fd);
}

void ensureFile(const std::string& path) {
    if (!fs::exists(path)) {
        std::ofstream(path, std::ios::binary) << "x";
    }
}

constexpr std::uint32_t capabilityBit(int capability) { return 1U << capability; }
// Capabilities 1 and 2 give the mask 0b110; both lie below 32, so only the first of the two data
// words is touched.
constexpr std::uint32_t overrides = capabilityBit(CAP_DAC_OVERRIDE) | capabilityBit(CAP_DAC_READ_SEARCH);

// Reads the current sets and changes only the effective one. Since the permitted set is left
// alone, the same call can later raise the bits again, and it raises only those still permitted.
bool changeCapabilities(bool keepOverrides) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    data[0].effective = keepOverrides ? (data[0].effective | (data[0].permitted & overrides))
                                      : (data[0].effective & ~overrides);
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

const char* faultName(FileFault fault) {
    switch (fault) {
    case FileFault::Directory: return "Directory";
    case FileFault::EndlessDevice: return "DevZero";
    case FileFault::EmptyDevice: return "DevNull";
    case FileFault::Fifo: return "Fifo";
    case FileFault::Socket: return "Socket";
    case FileFault::Unreadable: return "Unreadable";
    case FileFault::Oversized: return "Oversized";
    }
    return "?";
}

// Symlink, FIFO and socket creation fail on a name that exists, so the old entry goes first.
// Unreadable and Oversized work on the file already there, or on a one-byte one made for them.
void plantFault(FileFault fault, const std::string& path, std::uint64_t size) {
    if (fault != FileFault::Unreadable && fault != FileFault::Oversized) {
        fs::remove_all(path);
    }
    switch (fault) {
    case FileFault::Directory:
        // The inner folder keeps the directory non-empty, so a plain rmdir or a rename over it
        // fails.
        fs::create_directories(path + "/inside");
        break;
    case FileFault::EndlessDevice: fs::create_symlink("/dev/zero", path); break;
    case FileFault::EmptyDevice: fs::create_symlink("/dev/null", path); break;
    case FileFault::Fifo:
        if (::mkfifo(path.c_str(), 0644) != 0) {
            throw std::runtime_error("no FIFO at " + path);
        }
        break;
    case FileFault::Socket: bindSocket(path); break;
    case FileFault::Unreadable:
        ensureFile(path);
        fs::permissions(path, fs::perms::none);
        break;
    case FileFault::Oversized:
        ensureFile(path);
        fs::resize_file(path, size);
        break;
    }
}

void clearSockets() {
    for (const int fd : boundSockets) {
        ::close(fd);
    }
    boundSockets.clear();
}

NoReadingForRoot::NoReadingForRoot() {
    // Remembers success only, so the destructor raises nothing that was not lowered here.
    dropped = ::geteuid() == 0 && changeCapabilities(false);
}

NoReadingForRoot::~NoReadingForRoot() {
    if (dropped) {
        changeCapabilities(true);
    }
}

// Tries once and keeps the answer, because the first call really moves the process into a new
// namespace. Making every mount private comes after that and stops later mounts from spreading
// back to the machine.
bool privateMountsPossible() {
    static const bool possible = [] {
        return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
               ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return possible;
}

bool mountSmallDisk(const std::string& folder, int kilobytes) {
    fs::create_directories(folder);
    // 64 kilobytes give "size=64k,mode=0755".
    const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
    return privateMountsPossible() && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

bool setReadOnly(const std::string& folder, bool readOnly) {
    if (!privateMountsPossible()) {
        return false;
    }
    // The bind makes the folder a mount of its own, so the read-only remount touches it alone and
    // not the whole file system beneath. Writable again means detaching that mount.
    if (readOnly && ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return false;
    }
    if (readOnly) {
        return ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    return ::umount2(folder.c_str(), MNT_DETACH) == 0;
}

void unmount(const std::string& folder) { ::umount2(folder.c_str(), MNT_DETACH); }

ssize_t fullDiskWrite(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

std::string fillDisk(const std::string& folder) {
    const std::string filler = folder + "/filler";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::vector<char> block(4096, 'x');
    // Whole blocks go first for speed; the loop ends when a write fails or takes nothing.
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    // The last page may have taken part of a block: fill it to the byte.
    while (fd >= 0 && ::write(fd, block.data(), 1) > 0) {
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return filler;
}

}  // namespace noosle::testing
