// The desktop's file dialog as the option screens run it: opened by a widget, it runs beside the frames while
// the screen shows that it waits and takes no clicks.
#pragma once

#include <optional>
#include <string>

#include "files/file_chooser.h"

namespace noosle {

// Opens the dialog for the widget that asked for it, whose caption says meanwhile that the game waits. False
// when no dialog could be opened: nothing was asked.
bool openFileDialog(int widget, const std::string& title, const std::string& initialFolder);
bool fileDialogOpen();
// Once a frame on the screen that opened it: the choice once the dialog has closed. Escape closes the dialog
// as a cancel, and is taken.
class FrameInput;
std::optional<FileChoice> fileDialogAnswer(FrameInput& input);
// The dialog goes without an answer: at shutdown and when the program starts anew.
void closeFileDialog();
void resetFileDialogWait();  // as closeFileDialog, for the floor's reset

}  // namespace noosle
