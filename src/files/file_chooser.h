// The desktop's own file-open dialog.
#pragma once

#include <string>

namespace noosle {

enum class FileChoiceKind {
    Chosen,     // path holds the chosen file
    Cancelled,  // the player cancelled, or the dialog failed after it had opened
    Refused,    // a path the settings file cannot store (it holds a double quote)
    NoDialog,   // no dialog program could be started: nothing was asked
};

struct FileChoice {
    FileChoiceKind kind = FileChoiceKind::Cancelled;
    std::string path;  // the file system's bytes, only for Chosen
};

FileChoice chooseFile(const std::string& title, const std::string& initialFolder, const std::string& filter);

}  // namespace noosle
