#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "files/save_folder.h"
#include "platform/platform.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;

// Shared by both functions below and set to 0 before each case, so that it tells whether that case
// asked.
int playerDirAsked = 0;
std::string aPlayerDir() {
    ++playerDirAsked;
    return "/home/spieler/.local/share/noosle";
}
// An empty string is the answer for no folder.
std::string noPlayerDir() {
    ++playerDirAsked;
    return {};
}

TEST(SaveFolder, TheGamesFolderOnlyForAWritableSelfContainedGame) {
    testing::ProgramFolder game;
    const std::string data = game.file("data");
    const std::string missing = game.file("nicht-da");
    const struct {
        const char* what;
        std::string gameDataDir;
        Install install;
        std::string (*playerDir)();
        std::string chosen;
        bool asked;
    } cases[] = {
        {"self-contained and writable", data, Install::SelfContained, aPlayerDir, data, false},
        {"self-contained, folder cannot be written", missing, Install::SelfContained, aPlayerDir,
         "/home/spieler/.local/share/noosle", true},
        {"system install, even where it could be written", data, Install::System, aPlayerDir,
         "/home/spieler/.local/share/noosle", true},
        // Nothing to be had: no folder at all rather than one that cannot be written, or the installed tree.
        {"no player's folder to be had", missing, Install::SelfContained, noPlayerDir, "", true},
        {"system install, no player's folder, even where its own could be written", data, Install::System,
         noPlayerDir, "", true},
    };
    for (const auto& c : cases) {
        playerDirAsked = 0;
        // The player's folder is passed as a function and not as a path, so it is asked for only
        // when the game's own folder is ruled out. Its answer is then taken as it is, even when
        // empty.
        EXPECT_EQ(chooseSaveFolder(c.gameDataDir, c.install, c.playerDir), c.chosen) << c.what;
        EXPECT_EQ(playerDirAsked > 0, c.asked) << c.what;  // asking makes the folder
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".noosle")) << "the write test leaves " << entry.path();
    }
}

TEST(SaveFolder, AFolderThatRefusesFilesIsNotWritable) {
    testing::ProgramFolder game(testing::ProgramFolder::Content::Empty);
    EXPECT_TRUE(folderWritable(game.path().string()));
    EXPECT_FALSE(folderWritable(game.file("nicht-da")));
    if (::geteuid() != 0) {  // root writes into a folder without write permission
        fs::create_directory(game.file("nur-lesen"));
        // The folder can still be listed and entered; only making a file in it fails.
        fs::permissions(game.file("nur-lesen"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(folderWritable(game.file("nur-lesen")));
        fs::permissions(game.file("nur-lesen"), fs::perms::owner_all);
    }
}

TEST(SaveFolder, ThePlayersFolderFollowsXdgDataHomeAndIsMade) {
    testing::ProgramFolder game(testing::ProgramFolder::Content::Empty);
    ::setenv("XDG_DATA_HOME", game.file("xdg").c_str(), 1);
    // Neither xdg nor noosle exists beforehand, so both levels have to be made.
    EXPECT_EQ(playerDataDir(), game.file("xdg/noosle"));
    EXPECT_TRUE(fs::is_directory(game.file("xdg/noosle")));
}

TEST(SaveFolder, AnEmptyOrRelativeXdgDataHomeMeansTheDefaultBelowHome) {
    testing::ProgramFolder game(testing::ProgramFolder::Content::Empty);
    const char* home = std::getenv("HOME");
    // Copied at once, because the pointer from getenv need not stay valid after setenv.
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("HOME", game.path().c_str(), 1);
    // The XDG rules ask for an absolute path, so a relative one counts as not set, just like an
    // empty one.
    for (const char* ignored : {"", "relativ/daten"}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        EXPECT_EQ(playerDataDir(), game.file(".local/share/noosle")) << '"' << ignored << '"';
    }
    ::setenv("HOME", savedHome.c_str(), 1);
    // Had the relative path been followed, its folder would now stand in the working directory.
    EXPECT_FALSE(fs::exists("relativ"));
}

}  // namespace
}  // namespace noosle
