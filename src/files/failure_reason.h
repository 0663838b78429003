// Why a file operation failed, in the player's language: the system's reason (an errno value) by its meaning
// from the text table, never the C library's own English words.
#pragma once

#include <string>

namespace noosle {

// A reason without a text of its own is given by its number.
std::string failureReason(int error);

}  // namespace noosle
