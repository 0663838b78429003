/*
 * Stands in for the desktop's file dialogs with shell scripts placed first on the PATH. The test
 * and the script talk only through small files in one folder named after the process id: the
 * script records its arguments and process id, waits while a hold file exists, then prints the
 * answer or fails. Hold and answer therefore have to be set before the script reaches those steps.
 */
#include "support/fake_dialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace noosle::testing {

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

FakeDialog::FakeDialog() : folder(fs::temp_directory_path() / ("noosle-dialog-" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    // Nothing but the shell's own commands and full paths: with kdialogOnly the PATH holds this folder alone.
    const std::string script = "#!/bin/sh\n"
                               "d=${0%/*}\n"
                               "printf '%s\\n' \"$@\" > \"$d/arguments\"\n"
                               "echo $$ > \"$d/process\"\n"
                               "while [ -f \"$d/hold\" ]; do /bin/sleep 0.01; done\n"
                               "[ -f \"$d/answer\" ] || exit 1\n"
                               "/bin/cat \"$d/answer\"\n";
    for (const char* name : {"zenity", "kdialog"}) {
        writeFile(folder / name, script);
        ::chmod((folder / name).c_str(), 0755);
    }
    const char* path = std::getenv("PATH");
    savedPath = path != nullptr ? path : "";
    ::setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
}

FakeDialog::~FakeDialog() {
    ::setenv("PATH", savedPath.c_str(), 1);
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void FakeDialog::answer(const std::string& path) { writeFile(folder / "answer", path + "\n"); }

// Without an answer file the script exits with 1 and prints nothing; removing a file that is
// already absent is no error.
void FakeDialog::cancel() { fs::remove(folder / "answer"); }

void FakeDialog::kdialogOnly() {
    fs::remove(folder / "zenity");
    ::setenv("PATH", folder.c_str(), 1);
}

void FakeDialog::hold() { writeFile(folder / "hold", ""); }

void FakeDialog::letGo() { fs::remove(folder / "hold"); }

void FakeDialog::forgetProcess() { fs::remove(folder / "process"); }

// Gives 0 until a script has written its id, and again after forgetProcess().
pid_t FakeDialog::process() const {
    std::ifstream in(folder / "process");
    pid_t pid = 0;
    in >> pid;
    return pid;
}

std::string FakeDialog::arguments() const {
    std::ifstream in(folder / "arguments");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace noosle::testing
