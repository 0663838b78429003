#include "screens/file_dialog_wait.h"

#include <string_view>
#include <vector>

#include "base/frame_state.h"
#include "platform/player_texts.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

// All files: the dialog's one filter, as name NUL pattern NUL NUL.
std::string everyFile() {
    constexpr std::string_view everyPattern{"\0*.*\0\0", 6};
    return std::string(shownText(Text::dialogFilterEveryFile)) + std::string(everyPattern);
}

struct DialogWait {
    FileDialog dialog;
    int widget = 0;       // the widget that opened it
    std::string caption;  // its caption before
};

DialogWait fileDialogWait;

void restoreCaption() {
    setWidgetCaption(fileDialogWait.widget, fileDialogWait.caption);
    fileDialogWait.widget = 0;
    fileDialogWait.caption.clear();
}

}  // namespace

bool openFileDialog(int widget, const std::string& title, const std::string& initialFolder) {
    closeFileDialog();
    if (!fileDialogWait.dialog.open(title, initialFolder, everyFile())) {
        return false;
    }
    if (widget >= 1 && widget < static_cast<int>(menuWidgets.size())) {
        fileDialogWait.widget = widget;
        fileDialogWait.caption = menuWidgets[static_cast<std::size_t>(widget)].caption;
        setWidgetCaption(widget, shownText(Text::buttonWaitingForDialog));
    }
    return true;
}

bool fileDialogOpen() { return fileDialogWait.dialog.isOpen(); }

std::optional<FileChoice> fileDialogAnswer(FrameInput& input) {
    if (!fileDialogOpen()) {
        return std::nullopt;
    }
    std::optional<FileChoice> choice;
    if (input.key().key == Key::Escape) {
        input.takeKey();
        fileDialogWait.dialog.cancel();
        choice = FileChoice{};
    } else {
        choice = fileDialogWait.dialog.poll();
    }
    if (choice) {
        restoreCaption();
    }
    return choice;
}

void closeFileDialog() {
    fileDialogWait.dialog.cancel();
    fileDialogWait.widget = 0;
    fileDialogWait.caption.clear();
}

void resetFileDialogWait() { closeFileDialog(); }

}  // namespace noosle
