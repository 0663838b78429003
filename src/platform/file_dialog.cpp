#include "platform/file_dialog.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace noosle {

namespace {

constexpr int waitSliceMs = 15;

class Pipe {
public:
    Pipe() {
        if (pipe2(fds, O_CLOEXEC) != 0) {
            fds[0] = fds[1] = -1;
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return fds[0] >= 0; }
    int readEnd() const { return fds[0]; }
    int writeEnd() const { return fds[1]; }
    void closeRead() { closeOne(fds[0]); }
    void closeWrite() { closeOne(fds[1]); }

private:
    static void closeOne(int& fd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    int fds[2] = {-1, -1};
};

// Takes what the pipe holds now. Returns false at end of file or on an error.
bool drain(int fd, ProgramResult& result) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            const std::size_t room = outputLimit - result.output.size();
            const auto got = static_cast<std::size_t>(n);
            result.output.append(buffer, std::min(got, room));
            result.outputCut = result.outputCut || got > room;
            continue;  // past the limit we still read, so the program is never blocked on a full pipe
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

bool spawn(const std::vector<std::string>& argv, int stdoutFd, pid_t& pid) {
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

}  // namespace

ProgramResult runProgram(const std::vector<std::string>& argv, const std::function<void()>& whileWaiting) {
    ProgramResult result;
    Pipe output;
    if (argv.empty() || !output.ok()) {
        return result;
    }
    pid_t pid = 0;
    if (!spawn(argv, output.writeEnd(), pid)) {
        return result;
    }
    result.started = true;
    output.closeWrite();
    fcntl(output.readEnd(), F_SETFL, fcntl(output.readEnd(), F_GETFL) | O_NONBLOCK);

    bool pipeOpen = true;
    int status = 0;
    bool reaped = false;
    for (;;) {
        if (pipeOpen) {
            pipeOpen = drain(output.readEnd(), result);
        }
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            reaped = true;
            break;
        }
        if (done < 0 && errno != EINTR) {
            break;  // it cannot be waited for: no answer to trust
        }
        if (whileWaiting) {
            whileWaiting();
        }
        if (pipeOpen) {
            pollfd p{output.readEnd(), POLLIN, 0};
            poll(&p, 1, waitSliceMs);
        } else {
            usleep(waitSliceMs * 1000);
        }
    }
    if (pipeOpen) {
        drain(output.readEnd(), result);  // what it wrote just before it ended
    }
    result.exited = reaped && WIFEXITED(status);
    result.exitCode = result.exited ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace noosle
