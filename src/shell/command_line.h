// What the command line asks for: the game, or only its usage or version, printed without a window.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace noosle {

enum class CommandAction { Play, Help, Version, Misuse };

struct CommandLine {
    CommandAction action = CommandAction::Play;
    std::string misuse;  // what was wrong, for standard error
};

// The arguments after the program's name.
CommandLine readCommandLine(std::span<const std::string_view> arguments);

// Prints the answer of a command line that does not start the game; the exit code.
int answerCommandLine(const CommandLine& line);

std::string usageText();
std::string versionText();

}  // namespace noosle
