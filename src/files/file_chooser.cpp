#include "files/file_chooser.h"

#include <cstdio>
#include <vector>

#include "base/names.h"
#include "platform/encoding.h"
#include "platform/file_dialog.h"
#include "platform/platform.h"
#include "platform/player_texts.h"

namespace noosle {

namespace {

constexpr std::size_t pathBufferChars = 2048;  // the longest path the game takes, with its end mark
constexpr int pollsBetweenAdoptions = 10;       // each look at the desktop's windows asks the X server a lot

struct Filter {
    std::string name;
    std::string pattern;
};

// The filter arrives as name NUL pattern NUL NUL; only the first pair is offered.
Filter firstFilter(const std::string& filter) {
    Filter f;
    const std::size_t nameEnd = filter.find('\0');
    f.name = filter.substr(0, nameEnd);
    if (nameEnd != std::string::npos) {
        const std::size_t patternEnd = filter.find('\0', nameEnd + 1);
        f.pattern = filter.substr(nameEnd + 1, patternEnd == std::string::npos ? std::string::npos
                                                                                : patternEnd - nameEnd - 1);
    }
    // "*.*" means every file where it comes from; here it would hide the names without a dot.
    if (f.pattern.empty() || f.pattern == "*.*") {
        f.pattern = "*";
    }
    return f;
}

std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

// With the game's window as its parent the dialog stays above the game, also in full screen; modal, a click on
// the game brings the dialog forward where the window manager does that.
std::vector<std::string> zenityCommand(const std::string& title, const std::string& folder, const Filter& f,
                                       unsigned long parent) {
    std::vector<std::string> argv = {"zenity", "--file-selection", "--title=" + cp1252ToUtf8(title)};
    if (parent != 0) {
        argv.push_back("--attach=" + std::to_string(parent));
        argv.push_back("--modal");
    }
    if (!folder.empty()) {
        argv.push_back("--filename=" + withSlash(folder));
    }
    argv.push_back("--file-filter=" + cp1252ToUtf8(f.name) + " | " + f.pattern);
    return argv;
}

std::vector<std::string> kdialogCommand(const std::string& title, const std::string& folder, const Filter& f,
                                        unsigned long parent) {
    std::vector<std::string> argv = {"kdialog", "--title", cp1252ToUtf8(title)};
    if (parent != 0) {
        argv.insert(argv.end(), {"--attach", std::to_string(parent)});
    }
    argv.insert(argv.end(), {"--getopenfilename", folder.empty() ? std::string(".") : withSlash(folder),
                             cp1252ToUtf8(f.name) + " (" + f.pattern + ")"});
    return argv;
}

// The dialog programs print the path and one line end. Everything before that line end belongs to the path,
// blanks and line ends of the name included: on Linux they are part of it.
std::string pathOf(const std::string& output) {
    std::string path = output.substr(0, output.find('\0'));
    if (!path.empty() && path.back() == '\n') {
        path.pop_back();
    }
    return path;
}

FileChoice choiceOfPath(const std::string& path) {
    if (trimBlanks(path).empty() || path.size() >= pathBufferChars) {
        return {};  // nothing, or too long for the game's path buffer, as the dialog itself would have refused
    }
    return {FileChoiceKind::Chosen, path};
}

}  // namespace

FileChoice choiceFromAnswer(const ProgramResult& answer) {
    if (!answer.started) {
        return {FileChoiceKind::NoDialog, {}};
    }
    if (!answer.exited || answer.exitCode != 0 || answer.outputCut) {
        return {};
    }
    return choiceOfPath(pathOf(answer.output));
}

bool FileDialog::open(const std::string& title, const std::string& initialFolder, const std::string& filter) {
    cancel();
    askedTitle = title;
    askedFolder = initialFolder;
    askedFilter = filter;
    const Filter f = firstFilter(filter);
    if (portal.open(cp1252ToUtf8(title), initialFolder, cp1252ToUtf8(f.name), f.pattern,
                    backend().dialogParent())) {
        waiting = true;
        return true;
    }
    return startProgram();
}

bool FileDialog::startProgram() {
    const Filter f = firstFilter(askedFilter);
    const unsigned long parent = backend().dialogParent();
    if (program.start(zenityCommand(askedTitle, askedFolder, f, parent)) ||
        program.start(kdialogCommand(askedTitle, askedFolder, f, parent))) {
        waiting = true;
        adopted = false;
        pollsToAdoption = 0;
        return true;
    }
    waiting = false;
    std::fputs(std::string(utf8Text(Text::errorNoFileDialog)).c_str(), stderr);
    return false;
}

// The portal's answer means what the dialog programs' answer means: the path exactly as the file system names it.
std::optional<FileChoice> FileDialog::portalChoice() {
    const PortalAnswer answer = portal.poll();
    switch (answer.outcome) {
    case PortalOutcome::Waiting:
        return std::nullopt;
    case PortalOutcome::Chosen:
        waiting = false;
        return choiceOfPath(answer.path);
    case PortalOutcome::Cancelled:
        waiting = false;
        return FileChoice{};
    case PortalOutcome::Failed:
        break;
    }
    if (startProgram()) {
        return std::nullopt;
    }
    return FileChoice{FileChoiceKind::NoDialog, {}};
}

std::optional<FileChoice> FileDialog::poll() {
    if (!waiting) {
        return std::nullopt;
    }
    if (portal.isOpen()) {
        return portalChoice();
    }
    // zenity's file dialog does not take the game's window as its parent by itself: the game looks for the
    // dialog's window now and then until it has shown up.
    if (!adopted && --pollsToAdoption <= 0) {
        pollsToAdoption = pollsBetweenAdoptions;
        adopted = backend().adoptDialog(program.processId());
    }
    if (!program.poll()) {
        return std::nullopt;
    }
    waiting = false;
    return choiceFromAnswer(program.result());
}

void FileDialog::cancel() {
    portal.close();
    program.stop();
    waiting = false;
}

}  // namespace noosle
