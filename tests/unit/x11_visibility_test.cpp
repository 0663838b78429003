// X11's word on whether the game's window is fully covered, as the backend reads it from SDL's raw events.
#include <gtest/gtest.h>

#include <optional>

#include "platform/x11_visibility.h"

#if defined(NOOSLE_TEST_X11)
#include <X11/Xlib.h>
#endif

namespace noosle {
namespace {

#if defined(NOOSLE_TEST_X11)

// The reader has three answers: covered, not covered, and nothing when the event says nothing
// about this window. The last must stay apart from false, or an unrelated event would count as the
// window being seen.
TEST(X11Visibility, OnlyTheWindowsOwnVisibilityCounts) {
    constexpr Window game = 0x2a00007;
    // Builds an event by hand, so the test needs no X server.
    const auto visibility = [](Window window, int state) {
        XEvent event{};
        event.xvisibility.type = VisibilityNotify;
        event.xvisibility.window = window;
        event.xvisibility.state = state;
        return event;
    };
    struct Case {
        XEvent event;
        std::optional<bool> covered;
        const char* what;
    };
    // Carries the right window but the wrong type, so a check of the window alone would fail here.
    XEvent expose{};
    expose.xexpose.type = Expose;
    expose.xexpose.window = game;
    // A partly covered window counts as not covered, and game + 1 differs only in its window
    // number.
    const Case cases[] = {
        {visibility(game, VisibilityFullyObscured), true, "covered whole"},
        {visibility(game, VisibilityPartiallyObscured), false, "a part still seen"},
        {visibility(game, VisibilityUnobscured), false, "seen whole"},
        {visibility(game + 1, VisibilityFullyObscured), std::nullopt, "another window covered"},
        {expose, std::nullopt, "another event of the window"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fullyCoveredBy(&c.event, game), c.covered) << c.what;
    }
    // A null event must give nothing too.
    EXPECT_EQ(fullyCoveredBy(nullptr, game), std::nullopt);
}

#endif

}  // namespace
}  // namespace noosle
