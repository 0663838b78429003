// Runs the real main loop frame by frame on the headless backend: point, press, release, type,
// run until something holds, read the game's state and capture the page.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "shell/main_loop.h"

namespace noosle::testing {

// A fresh program folder in /tmp with a copy of the runtime tree (or without data/ when asked),
// removed again when the object goes. The player's own folder ($XDG_DATA_HOME) is its "home" folder,
// so that no test ever writes into the real one. Given a name, the game lies in a folder of that name.
class ProgramFolder {
public:
    enum class Content { Full, WithoutData, Empty };
    explicit ProgramFolder(Content content = Content::Full, const std::string& name = {});
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    const std::filesystem::path& path() const { return root; }
    std::string file(const std::string& relative) const { return (root / relative).string(); }
    // A file in the folder the game keeps for the player: $XDG_DATA_HOME/noosle.
    std::string playerFile(const std::string& name) const { return (root / "home" / "noosle" / name).string(); }

private:
    std::filesystem::path base;  // the fresh folder in /tmp
    std::filesystem::path root;  // the game's folder: base itself, or the named folder in it
};

class FrameDriver {
public:
    explicit FrameDriver(ProgramFolder::Content content = ProgramFolder::Content::Full,
                         const std::string& folderName = {});
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Everything before the first frame. Files may be placed into folder() before.
    void start();
    FrameResult frame();
    // Runs up to n frames; stops early at a shutdown. Returns the frames run.
    int frames(int n);
    // Runs frames until the condition holds (checked before each frame); false when it never did.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 3000);
    // Waits for the current screen's fly-in to end.
    bool settle(int maxFrames = 300);

    void pointAt(int x, int y);
    void pointOutside();
    void press();
    void release();
    // A press in one frame and the release in the next, at (x, y).
    void click(int x, int y);
    // Clicks the middle of widget i of the current screen.
    void clickWidget(int i);
    void clickDialogButton();
    // Clicks widget i, which opens the desktop's file dialog, and runs frames (with a short wait each, as the
    // dialog program runs beside them) until the screen has taken the dialog's answer. False when no dialog
    // opened or it never closed.
    bool chooseThroughDialog(int i);
    void key(KeyPress key);
    void type(const std::string& text);  // one typed character per byte, each read in its own frame when frames run

    bool ended() const { return shutdown; }
    // After a shutdown: the program starts again in the same folder, as a player would start it anew.
    void restart();
    int shutDownNow();  // the shutdown; returns the exit code

    Image capture() const;

    HeadlessBackend& backend() { return headless; }
    ProgramFolder& folder() { return programFolder; }
    // The running game, for a test to read (and, where a test sets up a case, to change) its objects.
    Program& game() { return *program; }
    ScreenState& screen() { return program->session.screen; }
    LetterBoard& board() { return program->session.board; }
    // The running program's player files: its settings, scores and word lists.
    PlayerFiles& files() { return program->session.files; }

private:
    ProgramFolder programFolder;
    HeadlessBackend headless;
    std::unique_ptr<Program> program = std::make_unique<Program>();  // a new one on each start
    int buttons = 0;
    int x = 0;
    int y = 0;
    bool shutdown = false;
};

}  // namespace noosle::testing
