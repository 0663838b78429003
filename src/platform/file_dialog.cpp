#include "platform/file_dialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

extern char** environ;

namespace noosle {

namespace {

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

// The program leads a process group of its own, so that a cancel ends what it started as well.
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
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

}  // namespace

HelperProgram::~HelperProgram() { stop(); }

void HelperProgram::closeOutput() {
    if (outputFd >= 0) {
        ::close(outputFd);
        outputFd = -1;
    }
}

bool HelperProgram::start(const std::vector<std::string>& argv) {
    stop();
    answer = {};
    int fds[2] = {-1, -1};
    if (argv.empty() || pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    pid_t started = -1;
    const bool ok = spawn(argv, fds[1], started);
    ::close(fds[1]);
    if (!ok) {
        ::close(fds[0]);
        return false;
    }
    pid = started;
    outputFd = fds[0];
    answer.started = true;
    return true;
}

bool HelperProgram::poll() {
    if (pid <= 0) {
        return answer.started;
    }
    if (outputFd >= 0 && !drain(outputFd, answer)) {
        closeOutput();
    }
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == 0 || (done < 0 && errno == EINTR)) {
        return false;
    }
    if (outputFd >= 0) {
        drain(outputFd, answer);  // what it wrote just before it ended
        closeOutput();
    }
    // A program that cannot be waited for gives no answer to trust.
    answer.exited = done == pid && WIFEXITED(status);
    answer.exitCode = answer.exited ? WEXITSTATUS(status) : -1;
    pid = -1;
    return true;
}

void HelperProgram::stop() {
    closeOutput();
    if (pid <= 0) {
        return;
    }
    ::kill(-pid, SIGKILL);
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    answer.exited = false;
    answer.exitCode = -1;
    pid = -1;
}

}  // namespace noosle
