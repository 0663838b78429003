// A stored file is written anew, but never over one the game refused to read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/safe_file.h"
#include "files/stored_file.h"
#include "platform/player_texts.h"
#include "support/environment.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so it is flushed and closed when the statement ends, and the bytes
// are in the file before the caller goes on. Binary mode keeps "\r\n" as it is, and a file already
// there is replaced.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Reads by a plain stream instead of readWholeFile, so that a file the game refuses for its size
// can still be compared whole. A file that does not open gives an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class StoredFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name = "score.dat") const { return folder.file(name); }
    // Saves "new" over the path and tells what standard error said.
    bool save(std::string& said, std::string& why) {
        ::testing::internal::CaptureStderr();
        // The result is held back until the capture has ended: returning straight from the call
        // would leave standard error captured.
        const bool saved = saveStoredFile(path(), "new", why, systemFileCalls());
        said = ::testing::internal::GetCapturedStderr();
        return saved;
    }

    // GoogleTest builds a new fixture object for each test, so this folder is constructed anew
    // each time.
    testing::ProgramFolder folder{testing::ProgramFolder::Content::Empty};
};

TEST_F(StoredFileTest, AFileTheGameReadsOrNoneIsSimplyWritten) {
    std::string said;
    std::string why;
    // Nothing stands at score.dat yet. This save creates it, which makes the same name in the loop
    // below the case of a readable file, while link.dat is the case of a link to one.
    EXPECT_TRUE(save(said, why));
    writeFile(path("elsewhere.dat"), "old");
    fs::create_symlink(path("elsewhere.dat"), path("link.dat"));
    for (const std::string name : {"score.dat", "link.dat"}) {
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(saveStoredFile(path(name), "new", why, systemFileCalls())) << name;
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
        EXPECT_EQ(readWholeFile(path(name)), "new") << name;
    }
    EXPECT_EQ(said, "");
    EXPECT_FALSE(fs::exists(path("score.dat.unreadable")));
    EXPECT_FALSE(fs::exists(path("link.dat.unreadable")));
}

// Copies kept aside earlier are never written over: the next one takes the next free name.
TEST_F(StoredFileTest, ARefusedFileGoesAsideUnderAFreeName) {
    writeFile(path("score.dat.unreadable"), "first");
    writeFile(path("score.dat.unreadable.1"), "second");
    // 10 bytes and 70000 more make 70010, above the 65536 of 64 KB. The quotes and the "\r\n" at
    // the front show that the bytes are kept exactly.
    const std::string refused = "\"Ada\",12\r\n" + std::string(70000, 'x');
    writeFile(path(), refused);
    std::string said;
    std::string why;
    ASSERT_TRUE(save(said, why)) << why;
    EXPECT_EQ(readWholeFile(path()), "new");
    // The plain name and ".1" are taken, so the search has to go on to ".2".
    EXPECT_EQ(readAll(path("score.dat.unreadable.2")), refused);
    EXPECT_EQ(readAll(path("score.dat.unreadable")), "first");
    EXPECT_EQ(readAll(path("score.dat.unreadable.1")), "second");
    EXPECT_NE(said.find("\"" + path("score.dat.unreadable.2") + "\""), std::string::npos) << said;
    EXPECT_NE(said.find("64 KB"), std::string::npos) << said;
}

TEST_F(StoredFileTest, WithNoFreeNameLeftTheRefusedFileStaysAndNothingIsWritten) {
    writeFile(path("score.dat.unreadable"), "kept");
    // With the plain name this takes a hundred names, ".1" to ".99" included. The check for ".100"
    // below holds the search to that end.
    for (int n = 1; n < 100; ++n) {
        writeFile(path("score.dat.unreadable." + std::to_string(n)), "kept");
    }
    writeFile(path(), "mine");
    fs::permissions(path(), fs::perms::none);
    std::string said;
    std::string why;
    bool saved = true;
    {
        // Root may read a file whatever its permission bits say, so clearing them is not enough to
        // get a refusal. The block ends the reader's life before readAll opens the file.
        const testing::NoReadingForRoot reader;
        saved = save(said, why);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(readAll(path()), "mine");
    EXPECT_FALSE(fs::exists(path("score.dat.unreadable.100")));
    const std::string_view neither = utf8Text(Text::fileNeitherReadNorAside);
    // The text has a placeholder, so just the part before its first '%' is compared. rfind from
    // position 0 finds it there or nowhere, which makes this a test of the beginning.
    EXPECT_EQ(why.rfind(neither.substr(0, neither.find('%')), 0), 0u) << why;
    EXPECT_EQ(said, "");
}

// What the player put there on purpose stays, and the reason names it.
TEST_F(StoredFileTest, WhatIsNoRegularFileStaysAsItStands) {
    const struct {
        const char* what;
        testing::FileFault fault;
        std::string named;
    } cases[] = {
        {"directory", testing::FileFault::Directory, std::string(utf8Text(Text::fileKindFolder))},
        {"link to /dev/null", testing::FileFault::EmptyDevice,
         filled(utf8Text(Text::fileKindLinkTo), {utf8Text(Text::fileKindDevice)})},
        {"FIFO", testing::FileFault::Fifo, std::string(utf8Text(Text::fileKindFifo))},
        {"socket", testing::FileFault::Socket, std::string(utf8Text(Text::fileKindSocket))},
    };
    for (const auto& c : cases) {
        testing::plantFault(c.fault, path());
        // symlink_status does not follow a link, so the link to the device is compared as a link
        // and not as what it leads to.
        const fs::file_type planted = fs::symlink_status(path()).type();
        std::string said;
        std::string why;
        EXPECT_FALSE(save(said, why)) << c.what;
        EXPECT_EQ(fs::symlink_status(path()).type(), planted) << c.what;
        EXPECT_NE(why.find(c.named), std::string::npos) << c.what << ": " << why;
        EXPECT_FALSE(fs::exists(fs::symlink_status(path("score.dat.unreadable")))) << c.what;
        testing::clearSockets();
    }
    // The last case still occupies the path, and create_symlink throws when the name is taken.
    fs::remove_all(path());
    fs::create_symlink(path("nowhere"), path());
    std::string said;
    std::string why;
    EXPECT_FALSE(save(said, why));
    // Reading the link itself shows that it was neither replaced by a file nor pointed elsewhere.
    EXPECT_EQ(fs::read_symlink(path()), path("nowhere"));
    EXPECT_NE(why.find(utf8Text(Text::fileKindDanglingLink)), std::string::npos) << why;
}

}  // namespace
}  // namespace noosle
