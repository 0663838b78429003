/*
 * Runs a file dialog across frames. Opening it saves the caption of the asking widget and puts a
 * waiting text in its place; fileDialogAnswer is then called each frame, and the first answer, a
 * cancel included, puts the caption back.
 */
#include "screens/file_dialog_wait.h"

#include <string_view>
#include <vector>

#include "draw/frame_state.h"
#include "platform/player_texts.h"
#include "widgets/menu.h"
#include "widgets/screen_state.h"
#include "widgets/screen_layout.h"

namespace noosle {

namespace {

// All files: the dialog's one filter, as name NUL pattern NUL NUL.
std::string everyFile() {
    // The length is given because the text starts with NUL: measured as a C string it would be
    // empty.
    constexpr std::string_view everyPattern{"\0*.*\0\0", 6};
    return std::string(shownText(Text::dialogFilterEveryFile)) + std::string(everyPattern);
}

void restoreCaption(FileDialogWait& wait, ScreenState& screen) {
    if (wait.widget) {
        setWidgetCaption(screen, *wait.widget, wait.caption);
    }
    wait.widget.reset();
    wait.caption.clear();
}

}  // namespace

bool openFileDialog(FileDialogWait& wait, ScreenState& screen, int widget, const std::string& title,
                    const std::string& initialFolder) {
    closeFileDialog(wait);
    if (!wait.dialog.open(title, initialFolder, everyFile())) {
        return false;
    }
    // An index outside the menu still opens the dialog, but no caption changes.
    if (widget >= 0 && widget < widgetCount(screen.menuWidgets)) {
        wait.widget = widget;
        wait.caption = screen.menuWidgets[static_cast<std::size_t>(widget)].caption;
        setWidgetCaption(screen, widget, shownText(Text::buttonWaitingForDialog));
    }
    return true;
}

bool fileDialogOpen(const FileDialogWait& wait) { return wait.dialog.isOpen(); }

std::optional<FileChoice> fileDialogAnswer(FileDialogWait& wait, ScreenState& screen, FrameInput& input) {
    if (!fileDialogOpen(wait)) {
        return std::nullopt;
    }
    std::optional<FileChoice> choice;
    if (input.key().key == Key::Escape) {
        input.takeKey();
        wait.dialog.cancel();
        // An empty choice is still an answer and ends the wait, while nullopt means none has come
        // yet.
        choice = FileChoice{};
    } else {
        choice = wait.dialog.poll();
    }
    if (choice) {
        restoreCaption(wait, screen);
    }
    return choice;
}

// Forgets the saved caption without putting it back on the widget.
void closeFileDialog(FileDialogWait& wait) {
    wait.dialog.cancel();
    wait.widget.reset();
    wait.caption.clear();
}

}  // namespace noosle
