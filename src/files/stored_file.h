// Writing the game's own stored files (settings, scores) without ever losing one the game could not read.
#pragma once

#include <string>

#include "files/safe_file.h"

namespace noosle {

// Writes a stored file as writeFileSafely does, but never over something the game refused to read as one,
// which may hold the player's entries: a regular file (too large, not readable) is first renamed aside, to
// path + ".unreadable" (or ".unreadable.1", ".2" …, never over an older one), and standard error says where.
// Anything else there (a directory, a FIFO, a socket, a device, a link to one or to nothing) was put there on
// purpose: it is left as it stands and nothing is written. False when the file was not written; why then says
// so in words.
bool saveStoredFile(const std::string& path, const std::string& bytes, std::string& why, const FileCalls& calls);

}  // namespace noosle
