#include "shell/command_line.h"

#include <cstdio>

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
    if (first.starts_with("-") && first != "--help" && first != "--version") {
        return {CommandAction::Misuse, "unbekannte Option „" + std::string(first) + "“"};
    }
    if (!first.starts_with("-")) {
        return {CommandAction::Misuse, "überzähliges Argument „" + std::string(first) + "“"};
    }
    if (arguments.size() > 1) {
        return {CommandAction::Misuse, "überzähliges Argument „" + std::string(arguments[1]) + "“"};
    }
    return {first == "--help" ? CommandAction::Help : CommandAction::Version, {}};
}

std::string usageText() {
    return "Aufruf: noosle [--help | --version]\n"
           "Galgenmännchen: Errate den Begriff Buchstabe für Buchstabe, bevor der Galgen steht.\n"
           "\n"
           "  --help     diese Hilfe zeigen und beenden\n"
           "  --version  die Version zeigen und beenden\n"
           "\n"
           "Ohne Argument startet das Spiel. Gespielt wird mit der Maus oder den Tasten:\n"
           "Buchstaben tippen, Tab und Pfeiltasten wählen, Enter oder Leertaste drücken,\n"
           "Escape beendet das Spiel. Mehr in „man noosle“.\n";
}

std::string versionText() { return std::string("noosle ") + NOOSLE_VERSION + "\n"; }

int answerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandAction::Help: std::fputs(usageText().c_str(), stdout); return 0;
    case CommandAction::Version: std::fputs(versionText().c_str(), stdout); return 0;
    case CommandAction::Misuse:
        std::fprintf(stderr, "noosle: %s\nMehr mit „noosle --help“.\n", line.misuse.c_str());
        return misuseExit;
    case CommandAction::Play: break;
    }
    return 0;
}

}  // namespace noosle
