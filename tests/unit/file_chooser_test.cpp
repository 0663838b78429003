#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/file_chooser.h"
#include "platform/encoding.h"
#include "platform/headless_backend.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string allFiles("Alle Dateien\0*.*\0\0", 18);
constexpr int pollSliceUs = 5000;
constexpr int pollLimit = 4000;  // 20 s: only a hung dialog program takes that long

// Polls as the frames do, until the dialog has answered.
FileChoice answerOf(FileDialog& dialog) {
    for (int i = 0; i < pollLimit; ++i) {
        if (const std::optional<FileChoice> choice = dialog.poll()) {
            return *choice;
        }
        usleep(pollSliceUs);
    }
    ADD_FAILURE() << "the dialog never answered";
    dialog.cancel();
    return {};
}

// A process that has ended: gone, or a zombie its new parent has not reaped yet.
bool ended(pid_t pid) {
    for (int i = 0; i < pollLimit; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line) || line.find(") Z ") != std::string::npos) {
            return true;
        }
        usleep(pollSliceUs);
    }
    return false;
}

// A stand-in dialog program on a PATH of its own: it writes its arguments, one a line, to a file, then
// does what the test's script body says. Only /bin programs by full path, so PATH can hold it alone.
class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("noosle-chooser-" + std::to_string(getpid()));
        fs::create_directories(folder / "bin");
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        setenv("PATH", (folder / "bin").c_str(), 1);
        setBackend(&window);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        setBackend(nullptr);
        fs::remove_all(folder);
    }
    void dialog(const std::string& name, const std::string& body) {
        const fs::path program = folder / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\n"
                               << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << argsFile().string() << "'\n"
                               << body << "\n";
        chmod(program.c_str(), 0755);
    }
    fs::path argsFile() const { return folder / "args"; }
    Lines arguments() const {
        std::ifstream in(argsFile());
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    FileChoice choose(const std::string& title = std::string("Begriffsdatei wählen"_cp),
                      const std::string& initialFolder = "/home/spieler/Noosle/Begriffe") {
        FileDialog fileDialog;
        if (!fileDialog.open(title, initialFolder, allFiles)) {
            return {FileChoiceKind::NoDialog, {}};
        }
        return answerOf(fileDialog);
    }
    // The stand-in waits until the test opens its gate: the file "gate" beside it.
    std::string waitForGate() const { return "while [ ! -f '" + (folder / "gate").string() + "' ]; do /bin/sleep 0.01; done"; }
    void openGate() const { std::ofstream(folder / "gate") << ""; }
    std::string readPid(const std::string& name) const {
        std::ifstream in(folder / name);
        std::string pid;
        in >> pid;
        return pid;
    }

    fs::path folder;
    std::string savedPath;
    HeadlessBackend window;
};

TEST_F(FileChooserTest, ZenityGetsTitleFolderAndTheOneFilter) {
    dialog("zenity", "printf '/home/spieler/Listen/tiere.txt\\n'");
    EXPECT_EQ(choose(std::string("Hintergrundmusik wählen"_cp), "/opt/noosle/data/snd").path,
              "/home/spieler/Listen/tiere.txt");
    // The title arrives in UTF-8 ("ä" as C3 A4), the folder with a slash so zenity opens it, "*.*" as "*".
    EXPECT_EQ(arguments(), (Lines{"--file-selection", "--title=Hintergrundmusik w\xC3\xA4hlen",
                                  "--filename=/opt/noosle/data/snd/", "--file-filter=Alle Dateien | *"}));

    choose(std::string("Hörbuch öffnen"_cp), "/opt/");
    EXPECT_EQ(arguments()[1], "--title=H\xC3\xB6" "rbuch \xC3\xB6" "ffnen");
    EXPECT_EQ(arguments()[2], "--filename=/opt/") << "a folder that ends in a slash keeps just the one";
}

TEST_F(FileChooserTest, TheTitleReachesTheDialogUnchangedByAnyShell) {
    dialog("zenity", "exit 1");
    const std::string title = "$(touch /tmp/noosle-pwned) `id` 'x' \"y\"; *";
    choose(title);
    ASSERT_FALSE(arguments().empty());
    EXPECT_EQ(arguments()[1], "--title=" + title);
    EXPECT_FALSE(fs::exists("/tmp/noosle-pwned"));
}

// The dialog programs print the path and one line end: only that line end is the dialog's. Blanks, line ends
// and quotes of a name are part of it on Linux, and a path that lost them would name another file.
TEST_F(FileChooserTest, TheAnswerIsThePathBeforeTheDialogsLineEnd) {
    using enum FileChoiceKind;
    struct Case {
        const char* what;
        std::string body;
        std::string expected;
        FileChoiceKind kind;
    };
    const std::string longest(2047, 'a');
    const Case cases[] = {
        {"the dialog's line end", "printf '/home/spieler/my list.txt\\n'", "/home/spieler/my list.txt", Chosen},
        {"no line end", "printf '/a/b.txt'", "/a/b.txt", Chosen},
        {"blanks at both ends of a name", "printf '/m/ Lied .ogg  \\n'", "/m/ Lied .ogg  ", Chosen},
        {"a name that ends in a line end", "printf '/a/Liste\\n\\n'", "/a/Liste\n", Chosen},
        {"line ends inside", "printf '/a/zwei\\r\\nZeilen/b.txt\\n'", "/a/zwei\r\nZeilen/b.txt", Chosen},
        {"double quotes", "printf '/a/\"x\".txt\\n'", "/a/\"x\".txt", Chosen},
        {"a name that does not exist yet", "printf '/home/spieler/neu.txt\\n'", "/home/spieler/neu.txt", Chosen},
        {"file-system bytes stay as they are", "printf '/m/L\\344ufer.wav\\n'", "/m/L\xE4ufer.wav", Chosen},
        {"UTF-8 stays UTF-8", "printf '/m/W\\303\\266rter.txt\\n'", "/m/W\xC3\xB6rter.txt", Chosen},
        {"cancel", "exit 1", "", Cancelled},
        {"cancel after printing", "printf '/a/b.txt\\n'; exit 1", "", Cancelled},
        {"only blanks", "printf '   \\n'", "", Cancelled},
        {"only the line end", "printf '\\n'", "", Cancelled},
        {"killed", "kill -9 $$", "", Cancelled},
        {"2047 characters fit", "printf '" + longest + "\\n'", longest, Chosen},
        {"2048 characters are too long", "printf '/" + longest + "\\n'", "", Cancelled},
    };
    for (const Case& c : cases) {
        dialog("zenity", c.body);
        const FileChoice choice = choose();
        EXPECT_EQ(choice.path, c.expected) << c.what;
        EXPECT_EQ(choice.kind, c.kind) << c.what;
    }
}

TEST_F(FileChooserTest, AFloodOfOutputNeitherBlocksTheDialogNorCountsAsAPath) {
    // 256 KiB, four times what a pipe holds: the dialog could only end if we read while it runs.
    dialog("zenity", "i=0; while [ $i -lt 4096 ]; do printf '%064d' 0; i=$((i+1)); done; exit 0");
    EXPECT_EQ(choose().kind, FileChoiceKind::Cancelled);
}

TEST_F(FileChooserTest, TheDialogIsToldTheGamesWindowToStayAboveIt) {
    window.parentWindow = 0x2a00007;
    dialog("zenity", "exit 1");
    choose();
    const Lines zenity = arguments();
    EXPECT_NE(std::find(zenity.begin(), zenity.end(), "--attach=44040199"), zenity.end());
    EXPECT_NE(std::find(zenity.begin(), zenity.end(), "--modal"), zenity.end());
    fs::remove(folder / "bin" / "zenity");
    dialog("kdialog", "exit 1");
    choose();
    EXPECT_EQ(arguments(), (Lines{"--title", "Begriffsdatei w\xC3\xA4hlen", "--attach", "44040199", "--getopenfilename",
                                  "/home/spieler/Noosle/Begriffe/", "Alle Dateien (*)"}));
}

TEST_F(FileChooserTest, TheGameAdoptsTheDialogsWindowWhileItIsOpen) {
    // zenity's file dialog ignores its parent: the game's window asks the desktop to take it as its dialog.
    window.parentWindow = 0x2a00007;
    dialog("zenity", "echo $$ > '" + (folder / "dialog").string() + "'; " + waitForGate());
    FileDialog fileDialog;
    ASSERT_TRUE(fileDialog.open("Titel", "/tmp", allFiles));
    // Polled at least once after the dialog has shown itself, however fast it started.
    for (int i = 0; i < pollLimit; ++i) {
        const bool started = !readPid("dialog").empty();
        EXPECT_FALSE(fileDialog.poll().has_value());
        if (started) {
            break;
        }
        usleep(pollSliceUs);
    }
    ASSERT_FALSE(readPid("dialog").empty());
    EXPECT_EQ(window.adoptedProcess, std::stol(readPid("dialog")));
    openGate();
    answerOf(fileDialog);
}

TEST_F(FileChooserTest, TheDialogRunsBesideTheFramesUntilItAnswers) {
    dialog("zenity", waitForGate() + "; printf '/home/spieler/spaet.txt\\n'");
    FileDialog fileDialog;
    ASSERT_TRUE(fileDialog.open("Titel", "/tmp", allFiles));
    // Frames poll it again and again while the player is still choosing: nothing comes, nothing blocks.
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(fileDialog.poll().has_value());
        EXPECT_TRUE(fileDialog.isOpen());
        usleep(pollSliceUs);
    }
    openGate();
    const FileChoice choice = answerOf(fileDialog);
    EXPECT_EQ(choice.kind, FileChoiceKind::Chosen);
    EXPECT_EQ(choice.path, "/home/spieler/spaet.txt");
    EXPECT_FALSE(fileDialog.isOpen());
    EXPECT_FALSE(fileDialog.poll().has_value()) << "an answer is given once";
}

TEST_F(FileChooserTest, ACancelEndsTheDialogAndWhatItStartedAndNoAnswerFollows) {
    // The stand-in starts a helper of its own, as a dialog program may, and both would answer later.
    dialog("zenity", "/bin/sleep 60 & echo $! > '" + (folder / "helper").string() + "'; echo $$ > '" +
                         (folder / "dialog").string() + "'; " + waitForGate() + "; printf '/spaet.txt\\n'");
    FileDialog fileDialog;
    ASSERT_TRUE(fileDialog.open("Titel", "/tmp", allFiles));
    for (int i = 0; i < pollLimit && (readPid("helper").empty() || readPid("dialog").empty()); ++i) {
        usleep(pollSliceUs);
    }
    ASSERT_FALSE(readPid("helper").empty());
    fileDialog.cancel();
    EXPECT_FALSE(fileDialog.isOpen());
    EXPECT_TRUE(ended(std::stoi(readPid("dialog"))));
    EXPECT_TRUE(ended(std::stoi(readPid("helper"))));
    openGate();
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(fileDialog.poll().has_value());
        usleep(pollSliceUs);
    }
}

TEST_F(FileChooserTest, ADialogLeftOpenEndsWithItsOwner) {
    dialog("zenity", "echo $$ > '" + (folder / "dialog").string() + "'; " + waitForGate());
    {
        FileDialog fileDialog;
        ASSERT_TRUE(fileDialog.open("Titel", "/tmp", allFiles));
        for (int i = 0; i < pollLimit && readPid("dialog").empty(); ++i) {
            usleep(pollSliceUs);
        }
    }
    ASSERT_FALSE(readPid("dialog").empty());
    EXPECT_TRUE(ended(std::stoi(readPid("dialog"))));
}

TEST_F(FileChooserTest, KdialogStandsInWhenZenityIsMissing) {
    dialog("kdialog", "printf '/home/spieler/kde.txt\\n'");
    EXPECT_EQ(choose().path, "/home/spieler/kde.txt");
    EXPECT_EQ(arguments(), (Lines{"--title", "Begriffsdatei w\xC3\xA4hlen", "--getopenfilename",
                                  "/home/spieler/Noosle/Begriffe/", "Alle Dateien (*)"}));
}

TEST_F(FileChooserTest, NoDialogProgramIsToldApartFromACancelAndNamesWhatToInstall) {
    ::testing::internal::CaptureStderr();
    const FileChoice choice = choose();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(choice.kind, FileChoiceKind::NoDialog);
    EXPECT_EQ(choice.path, "");
    EXPECT_NE(said.find("zenity"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(argsFile()));
}

}  // namespace
}  // namespace noosle
