/*
 * Asks the desktop portal for one file over the session bus while the caller's frames go on, and
 * turns its answer into a local path. open checks that the portal is there, listens for the
 * Response signal and only then sends the request. Later calls of poll process the bus, which runs
 * the two callbacks; these only record the outcome in the dialog's answer, so the connection is
 * torn down by poll after processing and not inside a callback. close withdraws a request that
 * still waits, and finish drops the slots and the bus, whose pointer tells whether a dialog is
 * open.
 */
#include "platform/portal_dialog.h"

#include <systemd/sd-bus.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace noosle {

namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* requestInterface = "org.freedesktop.portal.Request";
// Sent as an option by appendOptions and used as the last part of the path in expectedHandle: the
// two must agree, or open listens on a path the portal does not use.
constexpr const char* handleToken = "noosle";
// Asking the bus whether the portal is there is the one call that waits; the frame may stand this long.
constexpr std::uint64_t presenceTimeoutUs = 250000;
// The portal's reply to the request itself (not the player's answer); a portal started by activation is slow.
constexpr std::uint64_t requestTimeoutUs = 25000000;
constexpr std::uint32_t responseChosen = 0;

// The digit's value, 'f' and 'F' both giving 15, or -1 for any other character, which
// pathFromFileUri takes as a broken escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Asks the bus itself a yes-or-no question about a name. A failed call, a timeout or an unreadable
// reply counts as no; the reply is then possibly still null, which the unref accepts.
bool callReturnsTrue(sd_bus* bus, const char* method, const char* name) {
    sd_bus_message* reply = nullptr;
    int has = 0;
    const bool ok = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                       method, nullptr, &reply, "s", name) >= 0 &&
                    sd_bus_message_read(reply, "b", &has) >= 0;
    sd_bus_message_unref(reply);
    return ok && has != 0;
}

// A portal that is not running yet but that the bus can start counts as present too. The names are
// read one by one until one matches or the array ends.
bool activatable(sd_bus* bus, const char* name) {
    sd_bus_message* reply = nullptr;
    bool found = false;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                           "ListActivatableNames", nullptr, &reply, "") >= 0 &&
        sd_bus_message_enter_container(reply, 'a', "s") >= 0) {
        const char* each = nullptr;
        while (!found && sd_bus_message_read(reply, "s", &each) > 0) {
            found = std::strcmp(each, name) == 0;
        }
    }
    sd_bus_message_unref(reply);
    return found;
}

// The portal names the request after the caller's bus name: ":1.42" becomes "1_42".
std::string expectedHandle(const char* uniqueName) {
    std::string sender = uniqueName[0] == ':' ? uniqueName + 1 : uniqueName;
    for (char& c : sender) {
        if (c == '.') {
            c = '_';
        }
    }
    // For ":1.42" this gives "/org/freedesktop/portal/desktop/request/1_42/noosle".
    return std::string(portalPath) + "/request/" + sender + "/" + handleToken;
}

// The window id goes in as hexadecimal: 42 becomes "x11:2a". Zero means no parent window and gives
// an empty text.
std::string parentOf(unsigned long window) {
    if (window == 0) {
        return {};
    }
    char text[32];
    std::snprintf(text, sizeof text, "x11:%lx", window);
    return text;
}

int appendOptions(sd_bus_message* m, const std::string& folder, const std::string& filterName,
                  const std::string& pattern) {
    // From here on the first error stays in r and each later step is skipped, so the caller needs
    // to check only the final result.
    int r = sd_bus_message_open_container(m, 'a', "{sv}");
    r = r < 0 ? r : sd_bus_message_append(m, "{sv}", "handle_token", "s", handleToken);
    r = r < 0 ? r : sd_bus_message_append(m, "{sv}", "modal", "b", 1);
    // Each count stands before the elements of its array: one filter, holding one pattern.
    r = r < 0 ? r : sd_bus_message_append(m, "{sv}", "filters", "a(sa(us))", 1, filterName.c_str(), 1, 0U,
                                          pattern.c_str());
    if (!folder.empty()) {
        // A file system name, not a text: bytes with their end mark.
        r = r < 0 ? r : sd_bus_message_open_container(m, 'e', "sv");
        r = r < 0 ? r : sd_bus_message_append(m, "s", "current_folder");
        r = r < 0 ? r : sd_bus_message_open_container(m, 'v', "ay");
        r = r < 0 ? r : sd_bus_message_append_array(m, 'y', folder.c_str(), folder.size() + 1);
        // Containers close from the inside out: first the variant, then the dictionary entry; the
        // array around them is closed last.
        r = r < 0 ? r : sd_bus_message_close_container(m);
        r = r < 0 ? r : sd_bus_message_close_container(m);
    }
    return r < 0 ? r : sd_bus_message_close_container(m);
}

// The first URI of the answer's "uris", or nothing.
std::optional<std::string> firstUri(sd_bus_message* m) {
    std::optional<std::string> uri;
    if (sd_bus_message_enter_container(m, 'a', "{sv}") < 0) {
        return uri;
    }
    while (sd_bus_message_enter_container(m, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (sd_bus_message_read(m, "s", &key) < 0) {
            return uri;
        }
        // A "uris" entry whose value is not a list of strings falls through to the skip below,
        // like an entry with another key.
        if (std::strcmp(key, "uris") == 0 && sd_bus_message_enter_container(m, 'v', "as") > 0) {
            char** uris = nullptr;
            if (sd_bus_message_read_strv(m, &uris) >= 0 && uris != nullptr) {
                if (uris[0] != nullptr && !uri) {
                    uri = uris[0];
                }
                // read_strv hands over the strings and the array that holds them, so each string
                // is freed and then the array; uri has its own copy by now.
                for (char** each = uris; *each != nullptr; ++each) {
                    std::free(*each);
                }
                std::free(static_cast<void*>(uris));
            }
            sd_bus_message_exit_container(m);
        } else if (sd_bus_message_skip(m, "v") < 0) {
            return uri;
        }
        sd_bus_message_exit_container(m);
    }
    return uri;
}

}  // namespace

// The bus calls these with the dialog as their user data.
struct PortalReplies {
    // Both get the PortalDialog as self, so their slots must be gone before the dialog is; finish
    // sees to that.
    static int onReply(sd_bus_message* message, void* self, sd_bus_error* error);
    static int onResponse(sd_bus_message* message, void* self, sd_bus_error* error);
};

std::optional<std::string> pathFromFileUri(std::string_view uri) {
    constexpr std::string_view scheme = "file://";
    constexpr std::string_view localHost = "localhost";
    if (uri.substr(0, scheme.size()) != scheme) {
        return std::nullopt;
    }
    uri.remove_prefix(scheme.size());
    // An empty host and "localhost" both mean this machine. With "localhostile" the rest starts
    // with "ile", not with a slash, and is refused below.
    if (uri.substr(0, localHost.size()) == localHost) {
        uri.remove_prefix(localHost.size());
    }
    if (uri.empty() || uri.front() != '/') {
        return std::nullopt;  // another machine's file
    }
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // Both digits must lie inside the text. "%20" gives high 2 and low 0, so 2 * 16 + 0 = 32,
        // a space; a text ending in "%2" is refused.
        const int high = i + 2 < uri.size() ? hexDigit(uri[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(uri[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;  // a broken escape, or a NUL no path can hold
        }
        path += static_cast<char>(high * 16 + low);
        // With the loop's own step this passes all three characters of the escape.
        i += 2;
    }
    return path;
}

PortalDialog::~PortalDialog() { close(); }

bool PortalDialog::open(const std::string& title, const std::string& folder, const std::string& filterName,
                        const std::string& pattern, unsigned long parent) {
    // A request still open is withdrawn first, since handle, answer and the slots serve one
    // request at a time.
    close();
    if (sd_bus_open_user(&bus) < 0) {
        bus = nullptr;
        return false;
    }
    // Holds for the calls that name no timeout of their own, here the presence questions; the
    // request below brings its own.
    sd_bus_set_method_call_timeout(bus, presenceTimeoutUs);
    const char* unique = nullptr;
    if (!(callReturnsTrue(bus, "NameHasOwner", portalName) || activatable(bus, portalName)) ||
        sd_bus_get_unique_name(bus, &unique) < 0) {
        finish();
        return false;
    }
    handle = expectedHandle(unique);
    answer = {};
    sd_bus_message* m = nullptr;
    // Listening before asking: a quick portal may answer before its reply to the call arrives.
    int r = sd_bus_match_signal(bus, &response, portalName, handle.c_str(), requestInterface, "Response",
                                &PortalReplies::onResponse, this);
    r = r < 0 ? r
              : sd_bus_message_new_method_call(bus, &m, portalName, portalPath, "org.freedesktop.portal.FileChooser",
                                               "OpenFile");
    r = r < 0 ? r : sd_bus_message_append(m, "ss", parentOf(parent).c_str(), title.c_str());
    r = r < 0 ? r : appendOptions(m, folder, filterName, pattern);
    // Starting the portal by activation may take longer than the presence check; the frames go on meanwhile.
    r = r < 0 ? r : sd_bus_call_async(bus, &call, m, &PortalReplies::onReply, this, requestTimeoutUs);
    // Drops only our own reference: a queued call is kept by the bus. On an early error m may
    // still be null, which is allowed.
    sd_bus_message_unref(m);
    if (r < 0) {
        finish();
        return false;
    }
    return true;
}

int PortalReplies::onReply(sd_bus_message* message, void* self, sd_bus_error*) {
    auto* dialog = static_cast<PortalDialog*>(self);
    const char* path = nullptr;
    if (sd_bus_message_is_method_error(message, nullptr) || sd_bus_message_read(message, "o", &path) < 0) {
        // The Response may have come before this reply; an outcome already recorded is kept.
        if (dialog->answer.outcome == PortalOutcome::Waiting) {
            dialog->answer.outcome = PortalOutcome::Failed;
        }
        return 0;
    }
    // The portal gave the request another path than expected, so its Response is listened for
    // there as well. Storing the path also lets close address the right request.
    if (dialog->handle != path && dialog->movedResponse == nullptr) {
        dialog->handle = path;
        sd_bus_match_signal(sd_bus_message_get_bus(message), &dialog->movedResponse, portalName, path,
                            requestInterface, "Response", &PortalReplies::onResponse, self);
    }
    return 0;
}

int PortalReplies::onResponse(sd_bus_message* message, void* self, sd_bus_error*) {
    auto* dialog = static_cast<PortalDialog*>(self);
    std::uint32_t code = 0;
    // Cancelled stands unless everything below succeeds: a code of 0, a URI in the answer, and a
    // path on this machine made from it.
    dialog->answer = {PortalOutcome::Cancelled, {}};
    if (sd_bus_message_read(message, "u", &code) < 0 || code != responseChosen) {
        return 0;
    }
    if (const std::optional<std::string> uri = firstUri(message)) {
        if (std::optional<std::string> path = pathFromFileUri(*uri)) {
            dialog->answer = {PortalOutcome::Chosen, std::move(*path)};
        }
    }
    return 0;
}

bool PortalDialog::isOpen() const { return bus != nullptr; }

PortalAnswer PortalDialog::poll() {
    if (bus == nullptr) {
        return {PortalOutcome::Cancelled, {}};
    }
    int r = 0;
    // Handles what is queued until nothing is left (0), an error comes or the answer is in. The
    // null argument means no message is handed out here; the callbacks take them.
    while (answer.outcome == PortalOutcome::Waiting && (r = sd_bus_process(bus, nullptr)) > 0) {
    }
    if (r < 0 && answer.outcome == PortalOutcome::Waiting) {
        answer.outcome = PortalOutcome::Cancelled;  // the bus went away under the open dialog
    }
    const PortalAnswer taken = answer;
    // An outcome is handed out once: finish closes the bus, and a later poll finds none and says
    // Cancelled.
    if (taken.outcome != PortalOutcome::Waiting) {
        finish();
    }
    return taken;
}

void PortalDialog::close() {
    if (bus == nullptr) {
        return;
    }
    // Only a request without an answer is still there to close. No reply is asked for, and finish
    // flushes the connection so that the message gets out before it ends.
    if (answer.outcome == PortalOutcome::Waiting && !handle.empty()) {
        sd_bus_call_method_async(bus, nullptr, portalName, handle.c_str(), requestInterface, "Close", nullptr,
                                 nullptr, "");
    }
    finish();
}

void PortalDialog::finish() {
    // The slots go before the bus, so no callback can reach the dialog any more. Each unref
    // returns null, which makes a second finish harmless. answer is left as it is until the next
    // open.
    call = sd_bus_slot_unref(call);
    response = sd_bus_slot_unref(response);
    movedResponse = sd_bus_slot_unref(movedResponse);
    bus = sd_bus_flush_close_unref(bus);
    handle.clear();
}

}  // namespace noosle
