// Every failed file operation the game reports on standard error says so in the text table's words: each
// fault is made as a player's machine makes it, and what is said is the table's text for it, reason and all,
// with no English words of the C library in between.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/game_files.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "platform/player_texts.h"
#include "support/environment.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FrameDriver;

std::string text(Text key) { return std::string(utf8Text(key)); }

// The saves of the game's files, each failing with the reason its global says.
int failWith = 0;
// Stands in for write(2): nothing reaches the disk, and the caller finds -1 and the errno that
// failCalls chose. The reason has to come from a global because the signature leaves no room for
// it.
ssize_t failingWrite(int, const void*, std::size_t) {
    errno = failWith;
    return -1;
}
int failingFlush(int) {
    errno = failWith;
    return -1;
}

// One row of the table. The test uses its functions in the order make, act, takeBack, said, on a
// driver started for this row alone.
struct SaidFailure {
    const char* what;
    // Makes the fault in the started game's folder, and takes it back.
    std::function<void(FrameDriver&)> make;
    // Does nothing in the rows that only plant files, since the next row starts with a driver of
    // its own.
    std::function<void(FrameDriver&)> takeBack;
    // What the player does that writes a file: a save in the options, or a result for the table.
    std::function<void(PlayerFiles&)> act;
    // What standard error must say, from the table.
    std::function<std::string(FrameDriver&)> said;
};

std::string settingsPath(FrameDriver& driver) { return driver.folder().file("data/settings.dat"); }
std::string scoresPath(FrameDriver& driver) { return driver.folder().file("data/score.dat"); }

void save(PlayerFiles& files) { saveSettings(files); }
void enterResult(PlayerFiles& files) { insertScore(files.scores, files.folder, "Ada", 42, 2); }
// Replaces just one of the two calls. With atTheFlush the write keeps its earlier function, so the
// error first comes up at fsync, after the bytes were accepted.
void failCalls(FrameDriver& driver, int error, bool atTheFlush) {
    failWith = error;
    FileCalls& calls = driver.files().folder.calls;
    if (atTheFlush) {
        calls.fsync = failingFlush;
    } else {
        calls.write = failingWrite;
    }
}
// Puts the whole set of calls back, so it serves for the write and for the flush alike.
void systemCalls(FrameDriver& driver) { driver.files().folder.calls = systemFileCalls(); }

// The path goes in first, then the reason; the reason may itself be a filled text.
std::string settingsNotSaved(FrameDriver& driver, const std::string& why) {
    return filled(text(Text::errorSettingsNotSaved), {settingsPath(driver), why});
}

// In the rows with an errno, the number given to failCalls must match the reason named in the last
// function. EXFULL has no text, so its number is put into reasonOther: 54 on Linux.
const SaidFailure failures[] = {
    {"a folder the player may not write in",
     [](FrameDriver& d) { fs::permissions(d.folder().file("data"), fs::perms::owner_write, fs::perm_options::remove); },
     [](FrameDriver& d) { fs::permissions(d.folder().file("data"), fs::perms::owner_write, fs::perm_options::add); },
     save, [](FrameDriver& d) { return settingsNotSaved(d, text(Text::reasonPermissionDenied)); }},
    {"a full disk", [](FrameDriver& d) { failCalls(d, ENOSPC, false); }, systemCalls, save,
     [](FrameDriver& d) { return settingsNotSaved(d, text(Text::reasonNoSpace)); }},
    {"a user's quota used up", [](FrameDriver& d) { failCalls(d, EDQUOT, false); }, systemCalls, save,
     [](FrameDriver& d) { return settingsNotSaved(d, text(Text::reasonQuotaExceeded)); }},
    {"a disk that fails at the flush", [](FrameDriver& d) { failCalls(d, EIO, true); }, systemCalls, save,
     [](FrameDriver& d) { return settingsNotSaved(d, text(Text::reasonInputOutput)); }},
    {"a disk that turned read-only", [](FrameDriver& d) { failCalls(d, EROFS, false); }, systemCalls, save,
     [](FrameDriver& d) { return settingsNotSaved(d, text(Text::reasonReadOnly)); }},
    {"a reason without a text of its own", [](FrameDriver& d) { failCalls(d, EXFULL, false); }, systemCalls, save,
     [](FrameDriver& d) { return settingsNotSaved(d, filled(text(Text::reasonOther), {std::to_string(EXFULL)})); }},
    {"a result on a full disk", [](FrameDriver& d) { failCalls(d, ENOSPC, false); }, systemCalls, enterResult,
     [](FrameDriver& d) {
         return filled(text(Text::errorScoresNotSaved), {scoresPath(d), text(Text::reasonNoSpace)});
     }},
    {"a settings file nobody may read",
     [](FrameDriver& d) { testing::plantFault(testing::FileFault::Unreadable, settingsPath(d)); },
     [](FrameDriver&) {}, save,
     [](FrameDriver& d) {
         // The save itself succeeds here, so the notice about the file kept aside is all that may
         // be said.
         return filled(text(Text::errorFileKeptAside),
                       {settingsPath(d), text(Text::reasonPermissionDenied), settingsPath(d) + ".unreadable"});
     }},
    {"a score file nobody may read, and no name left to keep it aside",
     [](FrameDriver& d) {
         // Takes 100 names: n = 0 gives "score.dat.unreadable", n = 1 gives
         // "score.dat.unreadable.1", and the last ends in ".99". With one fewer, a free name could
         // be left and the file moved there.
         for (int n = 0; n < 100; ++n) {
             std::ofstream(scoresPath(d) + ".unreadable" + (n == 0 ? "" : "." + std::to_string(n))) << "kept";
         }
         testing::plantFault(testing::FileFault::Unreadable, scoresPath(d));
     },
     [](FrameDriver&) {}, enterResult,
     [](FrameDriver& d) {
         // Two reasons in one: why the file could not be read, then why it could not be moved. The
         // filled text then serves as the reason in the outer message.
         const std::string why = filled(text(Text::fileNeitherReadNorAside),
                                        {text(Text::reasonPermissionDenied), text(Text::reasonNameTaken)});
         return filled(text(Text::errorScoresNotSaved), {scoresPath(d), why});
     }},
    {"a folder where the settings file belongs",
     [](FrameDriver& d) { testing::plantFault(testing::FileFault::Directory, settingsPath(d)); },
     [](FrameDriver&) {}, save,
     [](FrameDriver& d) {
         return settingsNotSaved(d, filled(text(Text::fileLeftStanding), {text(Text::fileKindFolder)}));
     }},
};

TEST(SaidFailures, EachFailedSaveSaysTheTablesTextWithItsReason) {
    for (const SaidFailure& failure : failures) {
        SCOPED_TRACE(failure.what);
        FrameDriver driver;
        // The game starts on sound files and the fault comes afterwards, so it is the save or the
        // new result that meets it, not the loading.
        driver.start();
        driver.frames(2);
        failure.make(driver);
        ::testing::internal::CaptureStderr();
        {
            // Root passes over permission bits and could read the unreadable files all the same.
            // The guard lasts only for the act and is gone before takeBack runs.
            const testing::NoReadingForRoot reader;
            failure.act(driver.files());
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Comes before the checks and needs the driver still alive: it changes the driver's calls
        // or gives its folder the write permission back.
        failure.takeBack(driver);
        // Compares the whole output, so a second message or a stray line fails the row as well.
        EXPECT_EQ(said, failure.said(driver));
        // Goes through the errno numbers from 1 up to EHWPOISON, not just the row's own, so that
        // no C library wording such as "Permission denied" slips in.
        for (int error = 1; error <= EHWPOISON; ++error) {
            EXPECT_EQ(said.find(std::strerror(error)), std::string::npos) << said;
        }
    }
}

}  // namespace
}  // namespace noosle
