// Starting a desktop helper program (the file dialog) without a shell and reading its answer while the game's
// frames go on.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace noosle {

struct ProgramResult {
    bool started = false;   // false when the program could not be found or started
    bool exited = false;    // true when it ended by itself (not by a signal)
    int exitCode = -1;
    std::string output;     // its standard output, at most outputLimit bytes
    bool outputCut = false; // it wrote more than outputLimit bytes
};

inline constexpr std::size_t outputLimit = 64 * 1024;

// One helper program running beside the game. Polled once a frame, it never blocks: its output pipe does not
// wait, and its end is asked for without waiting.
class HelperProgram {
public:
    HelperProgram() = default;
    ~HelperProgram();  // a program still running is ended
    HelperProgram(const HelperProgram&) = delete;
    HelperProgram& operator=(const HelperProgram&) = delete;

    // Runs argv[0] (searched on PATH) with the arguments exactly as given: no shell sees them. Standard input
    // and error go to /dev/null. False when it could not be started; a program still running is ended first.
    bool start(const std::vector<std::string>& argv);
    bool running() const { return pid > 0; }
    long processId() const { return pid; }
    // Takes what the program has written so far; true once it has ended, and result() is then whole.
    bool poll();
    // Ends the program and all it started at once, as a cancel: result() says it did not exit by itself.
    void stop();
    const ProgramResult& result() const { return answer; }

private:
    void closeOutput();

    pid_t pid = -1;
    int outputFd = -1;
    ProgramResult answer;
};

}  // namespace noosle
