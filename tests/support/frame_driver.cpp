/*
 * Drives the game's main loop from a test, one runFrame at a time, with input from the headless
 * backend. A ProgramFolder is made first, then the backend is installed and the program told its
 * folder; start() has to come before the first frame. Input calls change the backend's mouse or
 * key queue and take effect when frames run, while the click functions run their own frames. Once
 * a frame reports a shutdown, no more frames run until restart() builds a new Program.
 */
#include "support/frame_driver.h"

#include <unistd.h>

#include <cstdlib>

#include "draw/frame_state.h"
#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "screens/file_dialog_wait.h"
#include "widgets/screen_layout.h"

namespace noosle::testing {

namespace fs = std::filesystem;

namespace {

// Offsets from a widget's top-left corner: a widget at (100, 200) is clicked at (175, 214).
constexpr int widgetCentreX = 75;
constexpr int widgetCentreY = 14;

fs::path makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "noosle-test-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

}  // namespace

ProgramFolder::ProgramFolder(Content content, const std::string& name)
    : base(makeTempFolder()), root(name.empty() ? base : base / name) {
    fs::create_directories(root);
    // Set before the program starts, so that its player files go below the temporary folder.
    setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
    if (content == Content::Empty) {
        return;
    }
    const fs::path runtime = fs::path(NOOSLE_SOURCE_DIR) / "runtime";
    fs::copy(runtime / "Begriffe", root / "Begriffe", fs::copy_options::recursive);
    if (content == Content::Full) {
        fs::copy(runtime / "data", root / "data", fs::copy_options::recursive);
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // A test may have taken away write permission, which would stop the removal. Errors are
    // ignored, as a destructor must not throw. The removal starts at base, so a named folder goes
    // with its parent.
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(base, ignored);
}

FrameDriver::FrameDriver(ProgramFolder::Content content, const std::string& folderName)
    : programFolder(content, folderName) {
    resetPlatformFloor();
    setBackend(&headless);
    program->session.resources.programDir = programFolder.path().string();
}

FrameDriver::~FrameDriver() {
    resetPlatformFloor();
    // The backend is a member of this object, so the global pointer must not outlive it.
    setBackend(nullptr);
}

void FrameDriver::start() {
    startUp(*program);
}

FrameResult FrameDriver::frame() {
    if (shutdown) {
        return FrameResult::Shutdown;
    }
    const FrameResult result = runFrame(*program);
    shutdown = result == FrameResult::Shutdown;
    return result;
}

// The frame that shuts down is not counted: if the third of five ends the game, the result is 2.
int FrameDriver::frames(int n) {
    int run = 0;
    while (run < n && frame() == FrameResult::Continue) {
        ++run;
    }
    return run;
}

bool FrameDriver::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        if (frame() == FrameResult::Shutdown) {
            return condition();
        }
    }
    // A last check after the last frame, so a condition that this frame fulfilled still counts.
    return condition();
}

bool FrameDriver::chooseThroughDialog(int i) {
    constexpr int pollUs = 2000;
    constexpr int framesLimit = 10000;  // 20 s: only a hung dialog program takes that long
    clickWidget(i);
    if (!fileDialogOpen(program->session.fileDialog)) {
        return false;
    }
    const bool closed = runUntil(
        [this] {
            ::usleep(pollUs);
            return !fileDialogOpen(program->session.fileDialog);
        },
        framesLimit);
    // runUntil stops before running another frame once the condition holds, so this is the first
    // frame that begins with the dialog seen as closed.
    frame();
    return closed;
}

bool FrameDriver::settle(int maxFrames) {
    // Waits for a screen that is leaving as well as for one flying in.
    return runUntil([&] { return !screen().entering && !screen().leaving; }, maxFrames);
}

void FrameDriver::pointAt(int px, int py) {
    x = px;
    y = py;
    headless.setMouse(x, y, buttons);
}

void FrameDriver::pointOutside() { headless.mouseOutside(); }

void FrameDriver::press() {
    buttons = 1;
    headless.setMouse(x, y, buttons);
}

void FrameDriver::release() {
    buttons = 0;
    headless.setMouse(x, y, buttons);
}

void FrameDriver::click(int px, int py) {
    pointAt(px, py);
    press();
    frame();
    release();
    frame();
}

void FrameDriver::clickWidget(int i) {
    // An index out of range throws. The coordinates are worked out before click() runs its frames,
    // so changes to the widget list during them do no harm.
    const Widget& w = screen().menuWidgets.at(static_cast<std::size_t>(i));
    click(w.x + widgetCentreX, w.y + widgetCentreY);
}

void FrameDriver::clickDialogButton() {
    const Widget& w = screen().dialogWidgets.at(0);
    click(w.x + widgetCentreX, w.y + widgetCentreY);
}

void FrameDriver::key(KeyPress k) { headless.queueKey(k); }

void FrameDriver::type(const std::string& text) {
    for (const char c : text) {
        headless.queueKey(typedKey(c));
    }
}

int FrameDriver::shutDownNow() { return shutDown(*program); }

void FrameDriver::restart() {
    const bool still = screen().panels.still;  // the test's switch outlives the program it restarts
    resetPlatformFloor();
    // The old Program is destroyed here, so references taken earlier from game(), screen(),
    // board() or files() are no longer valid. The new one knows neither the still switch nor its
    // folder, and both are set before startUp.
    program = std::make_unique<Program>();
    screen().panels.still = still;
    program->session.resources.programDir = programFolder.path().string();
    buttons = 0;
    headless.setMouse(x, y, buttons);
    shutdown = false;
    startUp(*program);
}

Image FrameDriver::capture() const { return headless.lastPresented(); }

}  // namespace noosle::testing
