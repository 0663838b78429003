// Where settings.dat and score.dat live: beside the game in its data folder when that can be written,
// else in the player's own folder, so that an installed game still keeps its scores.
#pragma once

#include <string>

#include "files/safe_file.h"

namespace noosle {

enum class Install { SelfContained, System };

// Built with NOOSLE_SYSTEM_INSTALL the game lives in a tree that belongs to the system.
#ifdef NOOSLE_SYSTEM_INSTALL_BUILD
constexpr Install thisInstall = Install::System;
#else
constexpr Install thisInstall = Install::SelfContained;
#endif

// The folder the stored files live in, and the system calls that write them there.
struct SaveFolder {
    std::string path;                     // chosen at start-up; empty: none, nothing is read or written
    FileCalls calls = systemFileCalls();  // a test puts failing ones in

    // The path of a file in it; empty when there is no folder.
    std::string file(const std::string& name) const;
};

// A system install always keeps the files in the player's folder, even for root, so that nobody writes
// into the installed tree; a self-contained game only where its own data folder cannot be written.
// playerDir is asked only when it is needed (it makes the folder). Where it has none, the result is empty:
// the game keeps its values in memory only, and never falls back on its own tree.
std::string chooseSaveFolder(const std::string& gameDataDir, Install install, std::string (*playerDir)());
// Chooses the folder for this start; where there is none (empty), says so on standard error, once.
std::string settleSaveFolder(const std::string& gameDataDir, std::string (*playerDir)());

// True when a file can be made in the folder: a real try, since root passes every permission test.
bool folderWritable(const std::string& dir);

}  // namespace noosle
