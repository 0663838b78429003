/*
 * Gives a test a session bus of its own and plays the file chooser portal on it. PrivateSessionBus
 * changes the bus address in the environment, and FakePortal connects through that address, so the
 * bus has to be set up first. Until the destructor has joined the worker thread, the connection
 * belongs to that thread: run() feeds messages to onMessage, openFile records the request and sets
 * the time of the answer, and a later pass of run() sends the Response signal. The test's calls
 * share the mutex-guarded fields with the worker.
 */
#include "support/fake_portal.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace noosle::testing {

namespace {

constexpr const char* addressVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* nowhere = "unix:path=/nonexistent/noosle-test-bus";
constexpr std::uint64_t waitSliceUs = 5000;

// The address dbus-daemon prints on its first line.
std::string readLine(int fd) {
    // Ends at the line end or when the pipe closes, so a daemon that exits without printing gives
    // an empty string, which the constructor takes as a failed start.
    std::string line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n') {
        line += c;
    }
    return line;
}

// Reads one option's value, with the message standing just behind the key. Each branch has to
// consume the whole variant, or openFile could not leave the dictionary entry and go on to the
// next.
void readOption(sd_bus_message* m, const std::string& key, PortalRequest& request) {
    if (key == "handle_token") {
        const char* token = nullptr;
        sd_bus_message_read(m, "v", "s", &token);
        request.token = token != nullptr ? token : "";
    } else if (key == "modal") {
        int modal = 0;
        sd_bus_message_read(m, "v", "b", &modal);
        request.modal = modal != 0;
    } else if (key == "current_folder") {
        const void* bytes = nullptr;
        std::size_t size = 0;
        sd_bus_message_enter_container(m, 'v', "ay");
        sd_bus_message_read_array(m, 'y', &bytes, &size);
        request.folder.assign(static_cast<const char*>(bytes), size);
        // The folder travels as a byte array that ends in a zero byte: "/tmp" arrives as five
        // bytes and is kept as four. Without that byte the text gets a visible mark, so that a
        // test comparing the folder fails.
        if (!request.folder.empty() && request.folder.back() == '\0') {
            request.folder.pop_back();
        } else {
            request.folder += "<no end mark>";
        }
        sd_bus_message_exit_container(m);
    } else if (key == "filters") {
        const char* name = nullptr;
        std::uint32_t kind = 0;
        const char* pattern = nullptr;
        sd_bus_message_enter_container(m, 'v', "a(sa(us))");
        sd_bus_message_enter_container(m, 'a', "(sa(us))");
        sd_bus_message_enter_container(m, 'r', "sa(us)");
        sd_bus_message_read(m, "s", &name);
        sd_bus_message_enter_container(m, 'a', "(us)");
        sd_bus_message_read(m, "(us)", &kind, &pattern);
        request.filterName = name != nullptr ? name : "";
        request.filterPattern = pattern != nullptr ? pattern : "";
        // The four exits undo the four entries from the inside out: the pattern array, the struct,
        // the filter array, the variant.
        sd_bus_message_exit_container(m);  // (we only look at the first of each)
        sd_bus_message_exit_container(m);
        sd_bus_message_exit_container(m);
        sd_bus_message_exit_container(m);
    } else {
        sd_bus_message_skip(m, "v");
    }
}

}  // namespace

PrivateSessionBus::PrivateSessionBus(Kind kind) {
    // An unset variable leaves savedAddress empty, which the destructor tells apart from a
    // variable set to an empty text: the first is unset again, the second restored.
    if (const char* address = std::getenv(addressVariable)) {
        savedAddress = address;
    }
    if (kind == Kind::NoBus) {
        ::setenv(addressVariable, nowhere, 1);
        return;
    }
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("no pipe for dbus-daemon");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // With --nofork the daemon stays the process that was spawned, so the pid kept here is the one
    // the destructor ends and waits for.
    char* argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                    const_cast<char*>("--print-address"), const_cast<char*>("--nofork"), nullptr};
    const int failed = posix_spawnp(&daemon, "dbus-daemon", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's copy of the write end has to be closed before this read. Otherwise the pipe
    // would never report its end, and a daemon that dies silently would hang the test.
    const std::string address = failed == 0 ? readLine(out[0]) : std::string();
    ::close(out[0]);
    if (failed != 0 || address.empty()) {
        daemon = -1;
        throw std::runtime_error("dbus-daemon did not start");
    }
    ::setenv(addressVariable, address.c_str(), 1);
}

PrivateSessionBus::~PrivateSessionBus() {
    // Without a bus the pid stays -1, and kill() with -1 would signal every process the user may
    // signal.
    if (daemon > 0) {
        ::kill(daemon, SIGTERM);
        ::waitpid(daemon, nullptr, 0);
    }
    if (savedAddress) {
        ::setenv(addressVariable, savedAddress->c_str(), 1);
    } else {
        ::unsetenv(addressVariable);
    }
}

FakePortal::FakePortal() {
    // The filter is in place before the name is requested, so a call that reaches the name finds
    // its handler. The thread starts last, when the connection is complete.
    if (sd_bus_open_user(&bus) < 0 ||
        sd_bus_add_filter(bus, &filter, &FakePortal::onMessage, this) < 0 ||
        sd_bus_request_name(bus, "org.freedesktop.portal.Desktop", 0) < 0) {
        throw std::runtime_error("the fake portal found no session bus");
    }
    worker = std::thread([this] { run(); });
}

FakePortal::~FakePortal() {
    // The worker sees the flag after its current wait, about 5 ms at most when the bus is quiet.
    // The connection may be released only after the join, as the worker uses it without a lock.
    stopping = true;
    worker.join();
    sd_bus_slot_unref(filter);
    sd_bus_flush_close_unref(bus);
}

// Behaviour and delay are read when a request comes in, code and URI when its answer goes out. A
// call during a pending answer therefore changes what is sent but not when.
void FakePortal::answer(std::uint32_t answerCode, const std::string& answerUri, std::chrono::milliseconds after) {
    const std::lock_guard<std::mutex> held(lock);
    behaviour = Behaviour::Answer;
    code = answerCode;
    uri = answerUri;
    delay = after;
}

void FakePortal::stayOpen() {
    const std::lock_guard<std::mutex> held(lock);
    behaviour = Behaviour::StayOpen;
}

void FakePortal::refuseRequest() {
    const std::lock_guard<std::mutex> held(lock);
    behaviour = Behaviour::RefuseRequest;
}

// Returns a copy, as the worker may replace the recorded request at any time; nothing before the
// first OpenFile.
std::optional<PortalRequest> FakePortal::request() const {
    const std::lock_guard<std::mutex> held(lock);
    return asked;
}

bool FakePortal::closed() const {
    const std::lock_guard<std::mutex> held(lock);
    return wasClosed;
}

// Runs on the worker inside sd_bus_process. Returning 1 marks the message as handled; 0 passes it
// on to the library's own handling.
int FakePortal::onMessage(sd_bus_message* message, void* self, sd_bus_error*) {
    auto* portal = static_cast<FakePortal*>(self);
    if (sd_bus_message_is_method_call(message, "org.freedesktop.portal.FileChooser", "OpenFile")) {
        return portal->openFile(message);
    }
    if (sd_bus_message_is_method_call(message, "org.freedesktop.portal.Request", "Close")) {
        {
            const std::lock_guard<std::mutex> held(portal->lock);
            // Counts as closed only if the path is that of the latest request. The pending answer
            // is dropped too, so no Response follows the Close.
            portal->wasClosed = portal->asked && portal->asked->handle == sd_bus_message_get_path(message);
            portal->answerAt.reset();
        }
        sd_bus_reply_method_return(message, "");
        return 1;
    }
    return 0;
}

int FakePortal::openFile(sd_bus_message* message) {
    PortalRequest request;
    const char* parent = nullptr;
    const char* title = nullptr;
    sd_bus_message_read(message, "ss", &parent, &title);
    request.parent = parent;
    request.title = title;
    sd_bus_message_enter_container(message, 'a', "{sv}");
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        readOption(message, key, request);
        sd_bus_message_exit_container(message);
    }
    // The request path holds the caller's unique name without its colon and with underscores for
    // dots: ":1.42" with token "t7" gives ".../request/1_42/t7".
    std::string sender = sd_bus_message_get_sender(message) + 1;
    for (char& c : sender) {
        c = c == '.' ? '_' : c;
    }
    request.handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" + request.token;
    const std::lock_guard<std::mutex> held(lock);
    // Recorded before the behaviour is looked at, so a test can also read a request that was
    // refused.
    asked = request;
    if (behaviour == Behaviour::RefuseRequest) {
        sd_bus_reply_method_errorf(message, "org.freedesktop.portal.Error.Failed", "refused by the test");
        return 1;
    }
    if (behaviour == Behaviour::Answer) {
        // Only the time is set here. run() sends the signal after sd_bus_process has returned, so
        // the method reply goes out before the Response even with a delay of 0.
        answerAt = std::chrono::steady_clock::now() + delay;
    }
    sd_bus_reply_method_return(message, "o", request.handle.c_str());
    return 1;
}

void FakePortal::run() {
    while (!stopping) {
        while (sd_bus_process(bus, nullptr) > 0) {
        }
        std::unique_lock<std::mutex> held(lock);
        // answerAt is set only after asked, so the request can be read here without a check of its
        // own. Resetting the time first makes each answer go out once.
        if (answerAt && std::chrono::steady_clock::now() >= *answerAt) {
            answerAt.reset();
            const std::string handle = asked->handle;
            if (code == 0) {
                // The variable arguments follow "ua{sv}": the code, one dictionary entry, its key,
                // the variant's type "as", one string, the URI. The other branch sends a
                // dictionary of 0 entries.
                sd_bus_emit_signal(bus, handle.c_str(), "org.freedesktop.portal.Request", "Response", "ua{sv}", code,
                                   1, "uris", "as", 1, uri.c_str());
            } else {
                sd_bus_emit_signal(bus, handle.c_str(), "org.freedesktop.portal.Request", "Response", "ua{sv}", code,
                                   0);
            }
        }
        // Unlocked before the wait, or the test's calls would block for the whole slice. The slice
        // also bounds how late a due answer is noticed, as no message wakes the loop for it.
        held.unlock();
        sd_bus_wait(bus, waitSliceUs);
    }
}

}  // namespace noosle::testing
