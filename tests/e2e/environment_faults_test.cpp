// Every file the game reads, met as the wrong kind of thing: a directory, a device, a FIFO, a socket, a file
// nobody may read, a file of gigabytes. The game must start and run exactly as if the file were missing, and
// what stood where it writes must still be there after it has saved.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <string>
#include <string_view>

#include "draw/pictures.h"
#include "draw/font.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "platform/sdl_media.h"
#include "support/environment.h"
#include "support/frame_driver.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FileFault;
using testing::FrameDriver;

constexpr std::uint64_t megabyte = 1ULL << 20;

// A file of the table: where it lies, how the game is set up to read it, and how large is far too large.
struct GameFile {
    const char* name;
    const char* relative;
    std::uint64_t oversize;
};

void PrintTo(const GameFile& file, std::ostream* out) { *out << file.name; }

const GameFile gameFiles[] = {
    {"WordFile", "Begriffe/Begriffe.txt", 100 * megabyte},
    {"MusicFile", "data/snd/noosle_tune.wav", 1025 * megabyte},
    {"Settings", "data/settings.dat", 100 * megabyte},
    {"Scores", "data/score.dat", 100 * megabyte},
    {"Font", "data/font/comic.vxfnt", 100 * megabyte},
    {"Picture", "data/img/bg.bmp", 100 * megabyte},
};

const FileFault everyFault[] = {FileFault::Directory, FileFault::EndlessDevice, FileFault::EmptyDevice,
                                FileFault::Fifo,      FileFault::Socket,        FileFault::Unreadable,
                                FileFault::Oversized};

std::string caseName(const ::testing::TestParamInfo<std::tuple<GameFile, FileFault>>& info) {
    return std::string(std::get<0>(info.param).name) + "As" + testing::faultName(std::get<1>(info.param));
}

// Settings that make the game read each of the files: music on with our tune, a speed that is not the
// default; and a score file with an entry.
void prepare(FrameDriver& driver) {
    const std::string tune = driver.folder().file("data/snd/noosle_tune.wav");
    std::ofstream(driver.folder().file("data/settings.dat"), std::ios::binary)
        << "1\r\n1\r\n0\r\n7\r\n\"" << driver.folder().file("Begriffe/Begriffe.txt") << "\"\r\n\"Tiere\"\r\n\""
        << tune << "\"\r\n2\r\n30\r\n";
    ScoreTables tables;
    tables[2][0] = ScoreEntry{"Ada", 12};
    std::ofstream(driver.folder().file("data/score.dat"), std::ios::binary) << formatScores(tables);
}

std::string musicState(SdlMediaDevice& media) {
    return media.position(std::string(musicAlias)).has_value() ? "music open" : "no music";
}

// What the game made of its files, with the program folder's path taken out.
std::string fingerprint(FrameDriver& driver, SdlMediaDevice& media) {
    const PlayerFiles& files = driver.files();
    const WordLists& words = files.words;
    std::string s = formatSettings(files.settings) + formatScores(files.scores.tables) +
                    std::to_string(words.groups.size()) + " groups " + std::to_string(words.words.size()) + " words " +
                    musicState(media) + " fonts";
    const Fonts& fonts = driver.game().session.resources.fonts;
    for (const Font* font : {&fonts.regular, &fonts.bold}) {
        s += " " + std::to_string(font->height) + "/" + std::to_string(font->widths['A' - firstGlyphCode]);
    }
    const Image page = driver.capture();
    std::size_t hash = 0;
    for (const Colour c : page.pixels) {
        hash = hash * 1000003U ^ c;
    }
    s += " page " + std::to_string(hash);
    const std::string folder = driver.folder().path().string();
    for (std::size_t at = s.find(folder); at != std::string::npos; at = s.find(folder)) {
        s.replace(at, folder.size(), "<game>");
    }
    return s;
}

// A hang (a FIFO opened for reading waits for a writer forever) ends the test instead of the suite's time.
class HangGuard {
public:
    HangGuard() { ::alarm(60); }
    ~HangGuard() { ::alarm(0); }
};

// Starts a game with the file changed as told, runs it to the main menu at rest and tells what it made of it.
std::string startWith(const GameFile& file, const std::function<void(const std::string&)>& change,
                      bool withoutRootsReading = false) {
    FrameDriver driver;
    SdlMediaDevice media;
    setMediaDevice(&media);
    prepare(driver);
    change(driver.folder().file(file.relative));
    {
        const HangGuard guard;
        std::optional<testing::NoReadingForRoot> reader;
        if (withoutRootsReading) {
            reader.emplace();
        }
        driver.start();
        driver.settle();
        driver.frames(3);
    }
    const std::string print = fingerprint(driver, media);
    setMediaDevice(nullptr);
    testing::clearSockets();
    return print;
}

std::string startMissing(const GameFile& file) {
    return startWith(file, [](const std::string& path) { fs::remove(path); });
}

class EnvironmentFaults : public ::testing::TestWithParam<std::tuple<GameFile, FileFault>> {};

TEST_P(EnvironmentFaults, TheGameRunsAsIfTheFileWereMissing) {
    const auto& [file, fault] = GetParam();
    const std::string faulty = startWith(
        file, [&](const std::string& path) { testing::plantFault(fault, path, file.oversize); },
        fault == FileFault::Unreadable);
    EXPECT_EQ(faulty, startMissing(file));
}

INSTANTIATE_TEST_SUITE_P(EveryFileEveryKind, EnvironmentFaults,
                         ::testing::Combine(::testing::ValuesIn(gameFiles), ::testing::ValuesIn(everyFault)),
                         caseName);

// What stands at a path, as lstat and readlink see it.
std::string standing(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    std::string s = std::to_string(static_cast<int>(status.type()));
    if (status.type() == fs::file_type::symlink) {
        s += " -> " + fs::read_symlink(path, error).string();
    }
    if (status.type() == fs::file_type::directory) {
        s += fs::exists(path + "/inside") ? " with its inside" : " emptied";
    }
    return s;
}

// The first bytes of a file, read whatever its permissions say.
std::string firstBytes(const std::string& path, std::size_t count) {
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add, error);
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::size_t timesSaid(const std::string& said, const std::string& text) {
    std::size_t times = 0;
    for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) {
        ++times;
    }
    return times;
}

// A save by the player: "Optionen", then "Speichern".
void saveInTheOptions(FrameDriver& driver) {
    for (const auto& [widget, screen] : {std::pair{1, ScreenId::OptionsMenu}, std::pair{4, ScreenId::MainMenu}}) {
        driver.clickWidget(widget);
        ASSERT_TRUE(driver.runUntil([&driver, screen = screen] { return driver.screen().id == screen; }, 300));
        ASSERT_TRUE(driver.settle());
    }
}

// The files the game writes, refused in every way at the start. The game saves afterwards (at once, since a
// refused settings file is a first start, and again when the player saves, also after a restart), yet what
// stood there is never lost: a regular file is kept aside beside it with all its bytes, said once; anything
// else stays where it stands.
class RefusedStoredFiles : public ::testing::TestWithParam<std::tuple<GameFile, FileFault>> {};

TEST_P(RefusedStoredFiles, AfterTheRefusalTheGameSavesAndTheOriginalBytesStay) {
    const auto& [file, fault] = GetParam();
    FrameDriver driver;
    prepare(driver);
    const std::string path = driver.folder().file(file.relative);
    const std::string aside = path + ".unreadable";
    const std::string original = readWholeFile(path);
    ASSERT_FALSE(original.empty());
    testing::plantFault(fault, path, file.oversize);
    const std::string planted = standing(path);
    const bool regular = fault == FileFault::Unreadable || fault == FileFault::Oversized;

    ::testing::internal::CaptureStderr();
    {
        const HangGuard guard;
        const testing::NoReadingForRoot reader;
        driver.start();
        ASSERT_TRUE(driver.settle());
        saveInTheOptions(driver);
        driver.key(pressedKey(Key::Escape));
        ASSERT_EQ(driver.frame(), FrameResult::Shutdown);
        driver.restart();
        ASSERT_TRUE(driver.settle());
        saveInTheOptions(driver);
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    testing::clearSockets();

    if (regular) {
        EXPECT_EQ(fs::file_size(aside), fault == FileFault::Oversized ? file.oversize : original.size());
        EXPECT_EQ(firstBytes(aside, original.size()), original);
        EXPECT_EQ(timesSaid(said, "\"" + aside + "\""), 1u) << said;
        EXPECT_FALSE(fs::exists(aside + ".1"));
        const std::string saved = readWholeFile(path);
        const PlayerFiles& files = driver.files();
        EXPECT_EQ(saved, std::string(file.name) == "Settings" ? formatSettings(files.settings)
                                                              : formatScores(files.scores.tables));
    } else {
        EXPECT_EQ(standing(path), planted);
        EXPECT_FALSE(fs::exists(fs::symlink_status(aside))) << said;
    }
}

// The files of the table that the game writes as well.
std::vector<GameFile> writtenFiles() {
    std::vector<GameFile> written;
    for (const GameFile& file : gameFiles) {
        if (std::string_view(file.relative).ends_with(".dat")) {
            written.push_back(file);
        }
    }
    return written;
}

INSTANTIATE_TEST_SUITE_P(EveryWrittenFileEveryKind, RefusedStoredFiles,
                         ::testing::Combine(::testing::ValuesIn(writtenFiles()), ::testing::ValuesIn(everyFault)),
                         caseName);

// The table means something only if each file, when it is sound, changes what the game does.
TEST(EnvironmentFaultTable, EverySoundFileOfTheTableChangesTheGame) {
    for (const GameFile& file : gameFiles) {
        EXPECT_NE(startWith(file, [](const std::string&) {}), startMissing(file)) << file.name;
    }
}

}  // namespace
}  // namespace noosle
