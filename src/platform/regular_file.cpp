/*
 * Opens and reads regular files only, up to a size the caller allows. openRegularFile checks kind
 * and size before and after opening and hands over a blocking descriptor that its caller must
 * close. readRegularFile collects such a file in a string, while RegularFileBuffer serves it piece
 * by piece as a stream buffer; both hold to the limit again while reading, as the file may grow
 * after the check.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace noosle {

namespace {

constexpr std::size_t pieceBytes = 64 * 1024;

bool isRegularWithin(const struct stat& status, std::uint64_t maxBytes) {
    // A file of exactly maxBytes still passes; directories, devices and FIFOs do not.
    return S_ISREG(status.st_mode) && static_cast<std::uint64_t>(status.st_size) <= maxBytes;
}

// Reads up to size bytes; 0 at the end of the file and at a read error.
std::size_t readSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        // A signal that interrupts the read is no end of the file: the read is tried again.
        if (errno != EINTR) {
            return 0;
        }
    }
}

}  // namespace

int openRegularFile(const std::string& path, std::uint64_t maxBytes) {
    struct stat status {};
    // Looked at before opening: opening a device alone may already do something.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !isRegularWithin(status, maxBytes)) {
        return -1;
    }
    // Not waiting: the path may have become a FIFO since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Checked again on the descriptor, since the path may name another file by now. O_NONBLOCK
    // served only the opening and is taken off here.
    if (::fstat(fd, &status) != 0 || !isRegularWithin(status, maxBytes) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
    bytes.clear();
    const int fd = openRegularFile(path, maxBytes);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    ::fstat(fd, &status);
    // Only saves regrowing the string; the loop reads on until the end, whatever the size was.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char piece[pieceBytes];
    bool whole = true;
    for (;;) {
        const std::size_t n = readSome(fd, piece, sizeof piece);
        if (n == 0) {
            break;
        }
        bytes.append(piece, n);
        // Tested after each piece, so bytes goes past the limit by one piece at most before it is
        // emptied.
        if (bytes.size() > maxBytes) {
            whole = false;  // it grew past the limit while being read
            break;
        }
    }
    ::close(fd);
    if (!whole) {
        bytes.clear();
    }
    return whole;
}

RegularFileBuffer::~RegularFileBuffer() {
    if (fd >= 0) {
        ::close(fd);
    }
}

bool RegularFileBuffer::open(const std::string& path, std::uint64_t maxBytes) {
    if (fd >= 0) {
        ::close(fd);
    }
    fd = openRegularFile(path, maxBytes);
    limit = maxBytes;
    taken = 0;
    buffer.assign(pieceBytes, '\0');
    // An empty get area makes the first read call underflow.
    setg(buffer.data(), buffer.data(), buffer.data());
    return fd >= 0;
}

RegularFileBuffer::int_type RegularFileBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (fd < 0 || taken >= limit) {
        return traits_type::eof();
    }
    // With a limit of 70000 the pieces asked for are at most 65536 and then 4464; after that the
    // stream ends, even if the file goes on.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), limit - taken));
    const std::size_t n = readSome(fd, buffer.data(), wanted);
    if (n == 0) {
        return traits_type::eof();
    }
    taken += n;
    setg(buffer.data(), buffer.data(), buffer.data() + n);
    return traits_type::to_int_type(*gptr());
}

RegularFileBuffer::pos_type RegularFileBuffer::seekoff(off_type offset, std::ios_base::seekdir direction,
                                                       std::ios_base::openmode which) {
    // Only asking for the position is supported, not moving by an offset.
    if (fd < 0 || offset != 0 || direction != std::ios_base::cur || (which & std::ios_base::in) == 0) {
        return pos_type(off_type(-1));
    }
    // taken counts what came from the file, so the unread rest is subtracted: 65536 taken with
    // 65436 unread is position 100.
    return pos_type(static_cast<off_type>(taken) - (egptr() - gptr()));
}

RegularFileBuffer::pos_type RegularFileBuffer::seekpos(pos_type position, std::ios_base::openmode which) {
    // Only going back to the start is supported. The descriptor moves first, so a failure leaves
    // buffer and count as they were.
    if (fd < 0 || position != pos_type(0) || (which & std::ios_base::in) == 0 ||
        ::lseek(fd, 0, SEEK_SET) != 0) {
        return pos_type(off_type(-1));
    }
    // The whole limit is available again, and the emptied get area makes the next read fetch from
    // the file.
    taken = 0;
    setg(buffer.data(), buffer.data(), buffer.data());
    return position;
}

}  // namespace noosle
