// The browser's file choice in place of the desktop's portal: the page's <input type=file>. The chosen file is
// copied into the player's folder (in the browser's storage) and its path there is the answer, so a word list
// or a tune chosen once is still there at the next visit.
#include <string>

#include "platform/portal_dialog.h"

// The page's side (web_page.js).
extern "C" {
int noosle_file_open();
int noosle_file_state();  // 0 none, 1 waiting, 2 chosen, 3 cancelled
int noosle_file_path(char* buffer, int size);
void noosle_file_close();
}

namespace noosle {

namespace {
constexpr int none = 0;
constexpr int chosen = 2;
constexpr int cancelled = 3;
constexpr int longestPath = 4096;
}  // namespace

PortalDialog::~PortalDialog() { close(); }

// The page offers every file: the input's accept list would hide word lists named without ".txt".
bool PortalDialog::open(const std::string&, const std::string&, const std::string&, const std::string&,
                        unsigned long) {
    return noosle_file_open() != 0;
}

bool PortalDialog::isOpen() const { return noosle_file_state() != none; }

PortalAnswer PortalDialog::poll() {
    switch (noosle_file_state()) {
    case chosen: {
        std::string path(longestPath, '\0');
        path.resize(static_cast<std::size_t>(noosle_file_path(path.data(), longestPath)));
        noosle_file_close();
        return PortalAnswer{PortalOutcome::Chosen, path};
    }
    case cancelled:
        noosle_file_close();
        return PortalAnswer{PortalOutcome::Cancelled, {}};
    default:
        return PortalAnswer{};
    }
}

void PortalDialog::close() { noosle_file_close(); }

}  // namespace noosle
