/*
 * Sorts the arguments into play, help, version or misuse, and prints the answer to the last three.
 * readCommandLine decides and words the complaint; answerCommandLine sends help and version to
 * standard output and a misuse to standard error, and returns the exit code.
 */
#include "shell/command_line.h"

#include <cstdio>

#include "platform/player_texts.h"

namespace noosle {

namespace {

// The exit code of a misused command line, as command-line tools have it.
constexpr int misuseExit = 2;

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) {
        return {};
    }
    const std::string_view first = arguments.front();
    // The first argument is judged before the number of them, so an unknown option is the one
    // named whatever follows it.
    if (first.starts_with("-") && first != "--help" && first != "--version") {
        return {CommandAction::Misuse, filled(utf8Text(Text::commandLineUnknownOption), {first})};
    }
    if (!first.starts_with("-")) {
        return {CommandAction::Misuse, filled(utf8Text(Text::commandLineExtraArgument), {first})};
    }
    // Here first is --help or --version, and each must stand alone: "--help x" is a misuse that
    // names x.
    if (arguments.size() > 1) {
        return {CommandAction::Misuse, filled(utf8Text(Text::commandLineExtraArgument), {arguments[1]})};
    }
    return {first == "--help" ? CommandAction::Help : CommandAction::Version, {}};
}

std::string usageText() { return std::string(utf8Text(Text::commandLineHelp)); }

std::string versionText() { return std::string("noosle ") + NOOSLE_VERSION + "\n"; }

int answerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandAction::Help: std::fputs(usageText().c_str(), stdout); return 0;
    case CommandAction::Version: std::fputs(versionText().c_str(), stdout); return 0;
    case CommandAction::Misuse:
        std::fputs(filled(utf8Text(Text::commandLineMisuse), {line.misuse}).c_str(), stderr);
        return misuseExit;
    case CommandAction::Play: break;
    }
    return 0;
}

}  // namespace noosle
