// Where settings.dat and score.dat live: beside the game in its data folder when that can be written,
// else in the player's own folder, so that an installed game still keeps its scores.
#pragma once

#include <string>

namespace noosle {

enum class Install { SelfContained, System };

// Built with NOOSLE_SYSTEM_INSTALL the game lives in a tree that belongs to the system.
#ifdef NOOSLE_SYSTEM_INSTALL_BUILD
constexpr Install thisInstall = Install::System;
#else
constexpr Install thisInstall = Install::SelfContained;
#endif

extern std::string saveDir;  // chosen at start-up; empty means programDir + "/data"

std::string saveFolder();

// A system install always keeps the files in the player's folder, even for root, so that nobody writes
// into the installed tree; a self-contained game only where its own data folder cannot be written.
// playerDir is asked only when it is needed (it makes the folder); where it has none, the game's folder stays.
std::string chooseSaveFolder(const std::string& gameDataDir, Install install, std::string (*playerDir)());

// True when a file can be made in the folder: a real try, since root passes every permission test.
bool folderWritable(const std::string& dir);

}  // namespace noosle
