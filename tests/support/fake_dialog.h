// A stand-in for the desktop's dialog program (zenity, kdialog) at the front of PATH: it answers what the
// test put into its answer file (exit 0), or cancels (exit 1) when there is none, and records its arguments.
#pragma once

#include <filesystem>
#include <string>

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
    std::string arguments() const;

private:
    std::filesystem::path folder;
    std::string savedPath;
};

}  // namespace noosle::testing
