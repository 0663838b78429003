// Background music and click effects through the media command interface.
#pragma once

#include <string>

namespace noosle {

void playMedia(const std::string& file, const std::string& alias, int enabled, const std::string& option);
void stopMedia(const std::string& alias);
int mediaPosition(const std::string& alias);

}  // namespace noosle
