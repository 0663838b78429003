// A stand-in for the desktop's dialog program (zenity, kdialog) at the front of PATH: it answers what the
// test put into its answer file (exit 0), or cancels (exit 1) when there is none, and records its arguments
// and its process. While the test holds it, it waits as a player who is still choosing. The session bus is
// taken away meanwhile, so that no desktop's portal answers instead.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "support/fake_portal.h"

namespace noosle::testing {

class FakeDialog {
public:
    FakeDialog();
    ~FakeDialog();
    FakeDialog(const FakeDialog&) = delete;
    FakeDialog& operator=(const FakeDialog&) = delete;

    // The path as the dialog programs print it: followed by one line end.
    void answer(const std::string& path);
    void cancel();
    // A desktop without zenity: the game finds kdialog alone.
    void kdialogOnly();
    void hold();
    void letGo();
    void forgetProcess();
    // The process of the last dialog once it has started, else 0.
    pid_t process() const;
    std::string arguments() const;

private:
    PrivateSessionBus noPortal{PrivateSessionBus::Kind::NoBus};
    std::filesystem::path folder;
    std::string savedPath;
};

}  // namespace noosle::testing
