// A session bus of the test's own, and a stand-in for the desktop's file chooser portal on it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <systemd/sd-bus.h>


namespace noosle::testing {

// The bus the game finds in DBUS_SESSION_BUS_ADDRESS while this lives: a private dbus-daemon, or (with
// noBus) an address where nothing listens. The address the test process had is restored at the end.
class PrivateSessionBus {
public:
    enum class Kind { Running, NoBus };
    explicit PrivateSessionBus(Kind kind = Kind::Running);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;
    bool running() const { return daemon > 0; }

private:
    pid_t daemon = -1;
    std::optional<std::string> savedAddress;
};

// What the game asked the portal.
struct PortalRequest {
    std::string parent;
    std::string title;
    std::string token;
    bool modal = false;
    std::string folder;  // current_folder without its end mark
    std::string filterName;
    std::string filterPattern;
    std::string handle;  // the request path the portal answered
};

// Owns org.freedesktop.portal.Desktop on the session bus and answers FileChooser.OpenFile the way the test
// sets it up, on a thread of its own.
class FakePortal {
public:
    enum class Behaviour { Answer, StayOpen, RefuseRequest };
    FakePortal();
    ~FakePortal();
    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    // Answers Response with the code (0 chosen, 1 cancelled, 2 other) and, for 0, the URI, after the delay.
    void answer(std::uint32_t code, const std::string& uri, std::chrono::milliseconds delay);
    void stayOpen();
    void refuseRequest();
    std::optional<PortalRequest> request() const;
    bool closed() const;

private:
    static int onMessage(sd_bus_message* message, void* self, sd_bus_error* error);
    int openFile(sd_bus_message* message);
    void run();

    sd_bus* bus = nullptr;
    sd_bus_slot* filter = nullptr;
    mutable std::mutex lock;
    Behaviour behaviour = Behaviour::Answer;
    std::uint32_t code = 1;
    std::string uri;
    std::chrono::milliseconds delay{0};
    std::optional<PortalRequest> asked;
    std::optional<std::chrono::steady_clock::time_point> answerAt;
    bool wasClosed = false;
    std::atomic<bool> stopping{false};
    std::thread worker;
};

}  // namespace noosle::testing
