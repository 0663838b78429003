// Taking the file dialog's window as the game window's own dialog, on a real X server (run by
// tests/realwindow/test_x11_dialog.sh under Xvfb; skipped without a display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/x11_dialog.h"

#if defined(NOOSLE_TEST_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace noosle {
namespace {

#if defined(NOOSLE_TEST_X11)

struct XConnection {
    Display* display = XOpenDisplay(nullptr);
    ~XConnection() {
        if (display != nullptr) {
            XCloseDisplay(display);
        }
    }
};

Window mappedWindow(Display* display, long processId) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 30, 0, 0, 0);
    if (processId > 0) {
        const auto pid = static_cast<unsigned long>(processId);
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    XMapWindow(display, window);
    return window;
}

// Other programs' windows (each naming its process, as real ones do) appear and vanish while the game looks for
// its dialog's window.
pid_t churnWindows(int rounds) {
    const pid_t child = fork();
    if (child != 0) {
        return child;
    }
    XConnection other;
    if (other.display == nullptr) {
        _exit(2);
    }
    for (int round = 0; round < rounds; ++round) {
        std::vector<Window> windows;
        for (int i = 0; i < 60; ++i) {
            windows.push_back(mappedWindow(other.display, getpid()));
        }
        XSync(other.display, False);
        for (Window window : windows) {
            XDestroyWindow(other.display, window);
            XFlush(other.display);
        }
    }
    XSync(other.display, False);
    _exit(0);
}

class X11Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no X server";
        }
    }
};

TEST_F(X11Dialog, TheProcessWindowBecomesTheGameWindowsDialog) {
    XConnection game;
    ASSERT_NE(game.display, nullptr);
    const Window gameWindow = mappedWindow(game.display, 0);
    XConnection dialogSide;
    ASSERT_NE(dialogSide.display, nullptr);
    constexpr long dialogProcess = 424242;
    const Window stranger = mappedWindow(dialogSide.display, dialogProcess + 1);
    const Window dialog = mappedWindow(dialogSide.display, dialogProcess);
    XSync(dialogSide.display, False);

    EXPECT_FALSE(makeDialogOf(game.display, gameWindow, dialogProcess + 7));
    ASSERT_TRUE(makeDialogOf(game.display, gameWindow, dialogProcess));
    XSync(game.display, False);
    Window owner = None;
    ASSERT_NE(XGetTransientForHint(dialogSide.display, dialog, &owner), 0);
    EXPECT_EQ(owner, gameWindow);
    EXPECT_EQ(XGetTransientForHint(dialogSide.display, stranger, &owner), 0);
}

// A window destroyed between the tree's query and the look at it used to end the whole game through Xlib's
// default error handler.
TEST_F(X11Dialog, WindowsVanishingDuringTheSearchDoNotEndTheGame) {
    EXPECT_EXIT(
        {
            XConnection game;
            if (game.display == nullptr) {
                std::exit(3);
            }
            const Window gameWindow = mappedWindow(game.display, 0);
            XSync(game.display, False);
            const pid_t churn = churnWindows(40);
            int status = 0;
            while (waitpid(churn, &status, WNOHANG) == 0) {
                if (makeDialogOf(game.display, gameWindow, 999999)) {
                    std::exit(4);  // no window of that process exists
                }
            }
            std::exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

#endif

}  // namespace
}  // namespace noosle
