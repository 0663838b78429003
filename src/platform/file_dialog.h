// Starting a desktop helper program (the file dialog) without a shell and waiting for its answer.
#pragma once

#include <functional>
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

// Runs argv[0] (searched on PATH) with the arguments exactly as given: no shell sees them. Standard input
// and error go to /dev/null. Calls whileWaiting every few milliseconds until the program has ended.
ProgramResult runProgram(const std::vector<std::string>& argv, const std::function<void()>& whileWaiting);

}  // namespace noosle
