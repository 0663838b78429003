// What random and hostile runs of the whole program check: the files it keeps are whole, and a stand-in
// for the desktop's file dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "support/frame_driver.h"

namespace noosle::testing {

// A stand-in for the desktop's file dialog: answers in turn with a real word file, a missing file, or a
// cancel, counting its calls in a file beside it so that every run meets the same answers.
class FakeDialogPath {
public:
    explicit FakeDialogPath(const std::filesystem::path& folder, const std::string& wordFile) : dir(folder / "bin") {
        std::filesystem::create_directories(dir);
        std::ofstream script(dir / "zenity");
        script << "#!/bin/sh\nd=$(dirname \"$0\")\nn=$(cat \"$d/calls\" 2>/dev/null || echo 0)\n"
               << "echo $((n + 1)) > \"$d/calls\"\n"
               << "case $((n % 3)) in\n  0) echo '" << wordFile << "' ;;\n"
               << "  1) echo '/nowhere/missing.txt' ;;\n  *) exit 1 ;;\nesac\n";
        script.close();
        std::filesystem::permissions(dir / "zenity", std::filesystem::perms::owner_all);
        const char* old = std::getenv("PATH");
        saved = old != nullptr ? old : "";
        setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~FakeDialogPath() { setenv("PATH", saved.c_str(), 1); }
    FakeDialogPath(const FakeDialogPath&) = delete;
    FakeDialogPath& operator=(const FakeDialogPath&) = delete;

private:
    std::filesystem::path dir;
    std::string saved;
};

// Every file the game wrote must be whole: reading and writing it again gives the same bytes.
inline ::testing::AssertionResult filesWhole(const ProgramFolder& folder) {
    const std::string settingsBytes = readWholeFile(folder.file("data/settings.dat"));
    const std::string scoreBytes = readWholeFile(folder.file("data/score.dat"));
    if (settingsBytes.empty() || scoreBytes.empty()) {
        return ::testing::AssertionFailure() << "settings.dat or score.dat is empty or gone";
    }
    if (formatSettings(parseSettings(settingsBytes)) != settingsBytes) {
        return ::testing::AssertionFailure() << "settings.dat is not whole:\n" << settingsBytes;
    }
    if (formatScores(parseScores(scoreBytes)) != scoreBytes) {
        return ::testing::AssertionFailure() << "score.dat is not whole:\n" << scoreBytes;
    }
    if (std::filesystem::exists(folder.file("data/settings.dat.tmp"))) {
        return ::testing::AssertionFailure() << "a half-written settings.dat.tmp is left behind";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace noosle::testing
