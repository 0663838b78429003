// The desktop's own file-open dialog, running beside the game's frames.
#pragma once

#include <optional>
#include <string>

#include "platform/file_dialog.h"

namespace noosle {

enum class FileChoiceKind {
    Chosen,     // path holds the chosen file
    Cancelled,  // the player cancelled, or the dialog failed after it had opened
    NoDialog,   // no dialog program could be started: nothing was asked
};

struct FileChoice {
    FileChoiceKind kind = FileChoiceKind::Cancelled;
    std::string path;  // the file system's bytes, only for Chosen
};

// What the dialog program's answer means for the game: the path exactly as the file system names it.
FileChoice choiceFromAnswer(const ProgramResult& answer);

// One file dialog at a time. While it is open the game goes on drawing and polls it once a frame.
class FileDialog {
public:
    // Opens the desktop's dialog with the title, in the folder, offering the first filter (name NUL pattern
    // NUL NUL), kept above the game's window where the dialog program can be told so. False, and the hint what
    // to install on standard error, when no dialog program could be started.
    bool open(const std::string& title, const std::string& initialFolder, const std::string& filter);
    bool isOpen() const { return waiting; }
    // The choice once the dialog has closed; nothing while it is open, or when none was opened.
    std::optional<FileChoice> poll();
    // Closes the dialog as if the player had cancelled it.
    void cancel();

private:
    HelperProgram program;
    bool waiting = false;  // opened, and its answer not yet taken
    bool adopted = false;  // the game's window has taken the dialog's window as its own dialog
    int pollsToAdoption = 0;
};

}  // namespace noosle
