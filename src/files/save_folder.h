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
extern bool noSaveFolder;    // no folder could be had: nothing is read or written
void resetSaveFolder();       // none chosen yet

std::string saveFolder();  // empty when there is none
// The path of a file in it; empty when there is no folder.
std::string inSaveFolder(const std::string& name);

// A system install always keeps the files in the player's folder, even for root, so that nobody writes
// into the installed tree; a self-contained game only where its own data folder cannot be written.
// playerDir is asked only when it is needed (it makes the folder). Where it has none, the result is empty:
// the game keeps its values in memory only, and never falls back on its own tree.
std::string chooseSaveFolder(const std::string& gameDataDir, Install install, std::string (*playerDir)());
// Chooses the folder for this start; where there is none, says so on standard error, once.
void settleSaveFolder(const std::string& gameDataDir, std::string (*playerDir)());

// True when a file can be made in the folder: a real try, since root passes every permission test.
bool folderWritable(const std::string& dir);

}  // namespace noosle
