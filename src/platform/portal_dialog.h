// The desktop's file chooser portal (the convention on Wayland and in sandboxes), asked over the session bus
// while the game's frames go on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bus's types by name only: the browser build has no session bus and puts the page's file input here.
struct sd_bus;
struct sd_bus_slot;

namespace noosle {

enum class PortalOutcome {
    Waiting,    // the portal has not answered yet
    Chosen,     // path holds the chosen file
    Cancelled,  // the player cancelled, or the portal went away after it had taken the request
    Failed,     // the portal refused the request: nothing was shown, another dialog may be asked
};

struct PortalAnswer {
    PortalOutcome outcome = PortalOutcome::Waiting;
    std::string path;  // the file system's bytes, only for Chosen
};

// The local path a file:// URI names, its %XX escapes decoded; nothing for any other URI or a broken escape.
std::optional<std::string> pathFromFileUri(std::string_view uri);

// One request to the portal at a time, on a bus connection of its own.
class PortalDialog {
public:
    PortalDialog() = default;
    ~PortalDialog();  // a request still open is closed
    PortalDialog(const PortalDialog&) = delete;
    PortalDialog& operator=(const PortalDialog&) = delete;

    // Asks the portal to show its dialog (texts in UTF-8, parent the X11 window id or 0). False when there is
    // no session bus or no portal on it: then nothing was asked.
    bool open(const std::string& title, const std::string& folder, const std::string& filterName,
              const std::string& pattern, unsigned long parent);
    bool isOpen() const;
    // Takes what the bus has brought, never waiting for more.
    PortalAnswer poll();
    // Closes the portal's dialog as a cancel; no answer follows.
    void close();

private:
    friend struct PortalReplies;  // the bus's callbacks, beside the bus in portal_dialog.cpp
    void finish();

    sd_bus* bus = nullptr;
    sd_bus_slot* call = nullptr;
    sd_bus_slot* response = nullptr;
    sd_bus_slot* movedResponse = nullptr;  // older portals name the request otherwise than expected
    std::string handle;
    PortalAnswer answer;
};

}  // namespace noosle
