// The desktop's own file-open dialog. Returns the chosen path, or an empty text on cancel or failure.
#pragma once

#include <string>

namespace noosle {

std::string chooseFile(const std::string& title, const std::string& initialFolder, const std::string& filter);

}  // namespace noosle
