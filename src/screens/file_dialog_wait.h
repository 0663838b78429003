// The desktop's file dialog as the option screens run it: opened by a widget, it runs beside the frames while
// the screen shows that it waits and takes no clicks.
#pragma once

#include <optional>
#include <string>

#include "files/file_chooser.h"

namespace noosle {

// The open dialog and the widget waiting for it, a part of the session. A dialog program still running when
// the session goes is ended with it.
struct FileDialogWait {
    FileDialog dialog;
    std::optional<int> widget;  // the index of the widget that opened it, none for none
    std::string caption;  // its caption before
};

// Opens the dialog for the widget that asked for it, whose caption says meanwhile that the game waits. False
// when no dialog could be opened: nothing was asked.
struct ScreenState;
bool openFileDialog(FileDialogWait& wait, ScreenState& screen, int widget, const std::string& title,
                    const std::string& initialFolder);
bool fileDialogOpen(const FileDialogWait& wait);
// Once a frame on the screen that opened it: the choice once the dialog has closed. Escape closes the dialog
// as a cancel, and is taken.
class FrameInput;
std::optional<FileChoice> fileDialogAnswer(FileDialogWait& wait, ScreenState& screen, FrameInput& input);
// The dialog goes without an answer: at shutdown.
void closeFileDialog(FileDialogWait& wait);

}  // namespace noosle
