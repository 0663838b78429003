// A whole program on the headless backend in a scratch copy of the runtime tree that the build puts beside
// the executables, so settings written at start-up land there and nowhere else.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/resources.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "shell/main_loop.h"

namespace noosle::bench {

class BenchProgram {
public:
    BenchProgram() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "noosle-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
            const fs::path built = fs::path(executableDir()).parent_path();
            std::error_code ignored;
            fs::copy(built / "data", root / "data", fs::copy_options::recursive, ignored);
            fs::copy(built / "Begriffe", root / "Begriffe", fs::copy_options::recursive, ignored);
        }
        resetProgram();
        setBackend(&headless);
        programDir = root.string();
    }
    ~BenchProgram() {
        resetProgram();
        setBackend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    HeadlessBackend headless;
    Program game;

private:
    std::filesystem::path root;
};

}  // namespace noosle::bench
