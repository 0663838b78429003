#include "files/stored_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "files/failure_reason.h"
#include "files/safe_file.h"
#include "platform/player_texts.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr const char* asideEnding = ".unreadable";
constexpr int asideNames = 100;  // .unreadable, then .unreadable.1 to .unreadable.99
constexpr std::uint64_t bytesPerKilobyte = 1024;

std::string kindOf(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return std::string(utf8Text(Text::fileKindFolder));
    }
    if (S_ISFIFO(status.st_mode)) {
        return std::string(utf8Text(Text::fileKindFifo));
    }
    if (S_ISSOCK(status.st_mode)) {
        return std::string(utf8Text(Text::fileKindSocket));
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return std::string(utf8Text(Text::fileKindDevice));
    }
    return std::string(utf8Text(Text::fileKindUnreadable));
}

// What stands at the path when it is no regular file, in words.
std::string standingThere(const std::string& path, const struct stat& itself) {
    if (!S_ISLNK(itself.st_mode)) {
        return kindOf(itself);
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        return std::string(utf8Text(Text::fileKindDanglingLink));
    }
    return filled(utf8Text(Text::fileKindLinkTo), {kindOf(target)});
}

// Why the game does not read the regular file at path as a stored file; empty when it does.
std::string refusalOf(const std::string& path, const struct stat& status) {
    if (static_cast<std::uint64_t>(status.st_size) > largestStoredFile) {
        return filled(utf8Text(Text::fileTooLarge), {std::to_string(largestStoredFile / bytesPerKilobyte)});
    }
    const int fd = openRegularFile(path, largestStoredFile);
    if (fd < 0) {
        return failureReason(errno);
    }
    ::close(fd);
    return {};
}

// Never over an existing name: atomically where the file system can, else by looking first.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE  // a browser's file system has no renameat2
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool keepAside(const std::string& path, std::string& aside) {
    for (int n = 0; n < asideNames; ++n) {
        aside = path + asideEnding + (n == 0 ? std::string() : "." + std::to_string(n));
        if (renameWithoutReplacing(path, aside)) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Makes way for a new stored file at path; false (and why) when something must stay there.
bool makeWay(const std::string& path, std::string& why) {
    struct stat itself {};
    if (::lstat(path.c_str(), &itself) != 0) {
        return true;  // nothing there, or nothing this game may look at: the write itself will tell
    }
    if (!S_ISREG(itself.st_mode)) {
        const int fd = openRegularFile(path, largestStoredFile);
        if (fd >= 0) {
            ::close(fd);  // a link to a file the game reads
            return true;
        }
        why = filled(utf8Text(Text::fileLeftStanding), {standingThere(path, itself)});
        return false;
    }
    const std::string refusal = refusalOf(path, itself);
    if (refusal.empty()) {
        return true;
    }
    std::string aside;
    if (!keepAside(path, aside)) {
        const int failure = errno;
        why = filled(utf8Text(Text::fileNeitherReadNorAside), {refusal, failureReason(failure)});
        return false;
    }
    std::fputs(filled(utf8Text(Text::errorFileKeptAside), {path, refusal, aside}).c_str(), stderr);
    return true;
}

}  // namespace

bool saveStoredFile(const std::string& path, const std::string& bytes, std::string& why, const FileCalls& calls) {
    why.clear();
    if (!makeWay(path, why)) {
        return false;
    }
    int failure = 0;
    if (!writeFileSafely(path, bytes, failure, calls)) {
        why = failureReason(failure);
        return false;
    }
    return true;
}

}  // namespace noosle
