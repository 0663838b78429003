// Reading a file of the player's world safely. Only a regular file within a size limit is read: a
// directory, a device, a FIFO, a socket, a file that cannot be read and one far larger than any real one
// all read as a missing file. Opening never waits, as a FIFO without a writer would make it, and reading
// never runs past the limit, even when the file grows meanwhile.
#pragma once

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

namespace noosle {

// The largest files the game reads, each far above any real one.
constexpr std::uint64_t largestStoredFile = 64 * 1024;          // settings.dat, score.dat: well under 16 KB
constexpr std::uint64_t largestWordFile = 64ULL << 20;          // Debian's ngerman is 4.6 MB
constexpr std::uint64_t largestPictureFile = 32ULL << 20;       // our largest, bg.bmp, is 0.9 MB
constexpr std::uint64_t largestSoundFile = 1ULL << 30;          // music is streamed; an hour of FLAC is 0.4 GB
constexpr std::uint64_t largestEffectFile = 32ULL << 20;        // a click is decoded whole; ours are 23 KB

// A descriptor open for reading on a regular file of at most maxBytes, or -1.
int openRegularFile(const std::string& path, std::uint64_t maxBytes);

// The whole file into bytes; false (and bytes empty) when it is no readable regular file within the limit.
bool readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

// A regular file read a piece at a time, for files too large to hold twice. A read error ends the file;
// nothing throws. It can tell its position and go back to its start, nothing more.
class RegularFileBuffer : public std::streambuf {
public:
    RegularFileBuffer() = default;
    ~RegularFileBuffer() override;
    RegularFileBuffer(const RegularFileBuffer&) = delete;
    RegularFileBuffer& operator=(const RegularFileBuffer&) = delete;

    bool open(const std::string& path, std::uint64_t maxBytes);

protected:
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir direction, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
    int fd = -1;
    std::uint64_t limit = 0;
    std::uint64_t taken = 0;  // bytes read from the file so far
    std::vector<char> buffer;
};

}  // namespace noosle
