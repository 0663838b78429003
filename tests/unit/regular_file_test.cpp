/*
 * Checks both ways of reading a regular file under a size limit: readRegularFile, which fills a
 * string, and RegularFileBuffer, which serves a stream. Each test writes or plants its files in a
 * folder of its own, then tries the limit, things that are not readable files, and seeking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <istream>

#include "platform/regular_file.h"
#include "support/environment.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;

TEST(RegularFile, AFileUpToTheLimitIsReadWholeOneByteMoreNotAtAll) {
    testing::ProgramFolder folder(testing::ProgramFolder::Content::Empty);
    const std::string path = folder.file("datei");
    std::ofstream(path, std::ios::binary) << std::string(100, 'a');
    // Old content shows that a successful read replaces the string and does not append to it.
    std::string bytes = "old";
    EXPECT_TRUE(readRegularFile(path, 100, bytes));
    EXPECT_EQ(bytes, std::string(100, 'a'));
    EXPECT_FALSE(readRegularFile(path, 99, bytes));
    // A refused read leaves nothing behind, not even the 100 bytes of the read before.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(readRegularFile(folder.file("fehlt"), 100, bytes));
    EXPECT_FALSE(readRegularFile("", 100, bytes));

    RegularFileBuffer buffer;
    // The limit itself is still allowed, and a buffer that refused a file can be opened again.
    EXPECT_FALSE(buffer.open(path, 99));
    EXPECT_TRUE(buffer.open(path, 100));
}

// Every kind of thing that is not a regular file reads as missing, at once, through both ways of reading.
TEST(RegularFile, NoOtherKindOfFileIsRead) {
    testing::ProgramFolder folder(testing::ProgramFolder::Content::Empty);
    using testing::FileFault;
    for (const FileFault fault : {FileFault::Directory, FileFault::EndlessDevice, FileFault::EmptyDevice,
                                  FileFault::Fifo, FileFault::Socket, FileFault::Unreadable}) {
        SCOPED_TRACE(testing::faultName(fault));
        const std::string path = folder.file(testing::faultName(fault));
        testing::plantFault(fault, path);
        // Root reads files whatever their permission bits, which would defeat the Unreadable case;
        // the object is named so that it lasts through both reads.
        const testing::NoReadingForRoot asAPlayer;
        std::string bytes;
        EXPECT_FALSE(readRegularFile(path, 1 << 20, bytes));
        RegularFileBuffer buffer;
        EXPECT_FALSE(buffer.open(path, 1 << 20));
        EXPECT_EQ(buffer.sgetc(), std::char_traits<char>::eof());
    }
    testing::clearSockets();
}

TEST(RegularFile, TheBufferReadsInPiecesTellsWhereItIsAndGoesBackToTheStart) {
    testing::ProgramFolder folder(testing::ProgramFolder::Content::Empty);
    const std::string path = folder.file("gross");
    std::string content;
    // Makes 168890 bytes in which no two lines are alike, so a piece lost, repeated or out of
    // order shows.
    for (int i = 0; i < 30000; ++i) {
        content += std::to_string(i) + "\n";
    }
    std::ofstream(path, std::ios::binary) << content;
    RegularFileBuffer buffer;
    ASSERT_TRUE(buffer.open(path, content.size()));
    std::istream in(&buffer);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "0");
    // The position counts what the reader has taken, \"0\" and its newline, not what the buffer
    // has fetched ahead.
    EXPECT_EQ(buffer.pubseekoff(0, std::ios::cur, std::ios::in), std::streampos(2));
    const std::string all(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(all, content.substr(2));
    EXPECT_EQ(buffer.pubseekpos(0, std::ios::in), std::streampos(0));
    in.clear();
    const std::string again(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(again, content);
}

}  // namespace
}  // namespace noosle
