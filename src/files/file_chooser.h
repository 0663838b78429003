// The desktop's own file-open dialog.
#pragma once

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

FileChoice chooseFile(const std::string& title, const std::string& initialFolder, const std::string& filter);

}  // namespace noosle
