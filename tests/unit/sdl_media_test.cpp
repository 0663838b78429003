#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl_media.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM tone, so the tests need no asset.
void writeTone(const fs::path& path, double seconds) {
    constexpr int rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i) {
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
    }
}

int position(SdlMediaDevice& media, const std::string& alias) {
    std::string reply = "untouched";
    const int result = media.send("status " + alias + " position", &reply);
    return result != 0 ? -1 : std::atoi(reply.c_str());
}

std::string openCommand(const fs::path& file, const std::string& alias) {
    return "open \"" + file.string() + "\" type MPEGVideo alias " + alias;
}

class SdlMediaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the real card in a test run
    }
    void SetUp() override {
        folder = fs::temp_directory_path() / ("noosle-media-" + std::to_string(getpid()));
        fs::create_directories(folder);
        writeTone(folder / "long click.wav", 3.0);
        writeTone(folder / "other.wav", 3.0);
        writeTone(folder / "short.wav", 0.05);
        std::ofstream(folder / "noise.wav") << "this is not a sound";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(SdlMediaTest, AnEffectPlaysUntilStoppedAndIsGoneAfterClose) {
    SdlMediaDevice media;
    ASSERT_TRUE(media.audioReady());
    EXPECT_EQ(position(media, "pressdown"), -1) << "not open yet";
    ASSERT_EQ(media.send(openCommand(folder / "long click.wav", "pressdown"), nullptr), 0);
    EXPECT_EQ(position(media, "pressdown"), 0) << "open but not playing";
    ASSERT_EQ(media.send("play pressdown from 0 ", nullptr), 0);
    EXPECT_GT(position(media, "pressdown"), 0);
    EXPECT_EQ(media.send("stop pressdown", nullptr), 0);
    EXPECT_EQ(position(media, "pressdown"), 0);
    EXPECT_EQ(media.send("close pressdown", nullptr), 0);
    EXPECT_EQ(position(media, "pressdown"), -1);
    EXPECT_NE(media.send("stop pressdown", nullptr), 0);
    EXPECT_NE(media.send("close pressdown", nullptr), 0);
}

TEST_F(SdlMediaTest, EffectsSoundOverEachOtherAndOverTheMusic) {
    SdlMediaDevice media;
    ASSERT_EQ(media.send(openCommand(folder / "long click.wav", "bgmusic"), nullptr), 0);
    ASSERT_EQ(media.send(openCommand(folder / "long click.wav", "pressdown"), nullptr), 0);
    ASSERT_EQ(media.send(openCommand(folder / "other.wav", "active"), nullptr), 0);
    ASSERT_EQ(media.send("play bgmusic from 0 repeat", nullptr), 0);
    ASSERT_EQ(media.send("play pressdown from 0 ", nullptr), 0);
    ASSERT_EQ(media.send("play active from 0 ", nullptr), 0);
    EXPECT_GT(position(media, "bgmusic"), 0);
    EXPECT_GT(position(media, "pressdown"), 0);
    EXPECT_GT(position(media, "active"), 0);
    media.send("stop active", nullptr);
    EXPECT_EQ(position(media, "active"), 0);
    EXPECT_GT(position(media, "pressdown"), 0) << "stopping one effect leaves the other";
    EXPECT_GT(position(media, "bgmusic"), 0);
    media.send("stop bgmusic", nullptr);
    EXPECT_EQ(position(media, "bgmusic"), 0);
    EXPECT_GT(position(media, "pressdown"), 0);
}

TEST_F(SdlMediaTest, PlayingAgainRestartsFromTheBeginning) {
    SdlMediaDevice media;
    ASSERT_EQ(media.send(openCommand(folder / "long click.wav", "active"), nullptr), 0);
    ASSERT_EQ(media.send("play active from 0 ", nullptr), 0);
    usleep(300 * 1000);
    const int before = position(media, "active");
    ASSERT_EQ(media.send("play active from 0 ", nullptr), 0);
    const int after = position(media, "active");
    EXPECT_GT(after, 0);
    EXPECT_LT(after, before);
}

TEST_F(SdlMediaTest, MusicLoopsWithRepeatAndEndsWithout) {
    SdlMediaDevice media;
    ASSERT_EQ(media.send(openCommand(folder / "short.wav", "bgmusic"), nullptr), 0);
    ASSERT_EQ(media.send("play bgmusic from 0 repeat", nullptr), 0);
    usleep(500 * 1000);  // ten times the tune's length
    EXPECT_GT(position(media, "bgmusic"), 0);
    ASSERT_EQ(media.send("play bgmusic from 0 ", nullptr), 0);
    usleep(500 * 1000);
    EXPECT_EQ(position(media, "bgmusic"), 0);
}

TEST_F(SdlMediaTest, RefusesWhatItDoesNotUnderstand) {
    SdlMediaDevice media;
    ASSERT_EQ(media.send(openCommand(folder / "long click.wav", "active"), nullptr), 0);
    const std::string wrong[] = {
        "",
        "open " + (folder / "other.wav").string() + " type MPEGVideo alias x",   // no quotes
        openCommand(folder / "other.wav", ""),                                    // no alias
        openCommand(folder / "other.wav", "two words"),
        openCommand(folder / "missing.wav", "x"),
        openCommand(folder / "noise.wav", "x"),
        openCommand(folder / "other.wav", "active"),  // the alias is in use
        "open \"" + (folder / "other.wav").string() + "\" type waveaudio alias x",
        "play active",
        "play active from 5 ",
        "play active from 0 loud",
        "play nothing from 0 ",
        "pause active",
        "stop",
        "status active length",
        "close active now",
    };
    for (const std::string& command : wrong) {
        EXPECT_NE(media.send(command, nullptr), 0) << command;
    }
    EXPECT_EQ(position(media, "x"), -1) << "no failed open left anything behind";
    EXPECT_EQ(media.send("play active from 0 ", nullptr), 0) << "the open alias still works";
}

TEST_F(SdlMediaTest, ShortPathNeedsARegularFile) {
    SdlMediaDevice media;
    std::string out;
    EXPECT_TRUE(media.shortPath((folder / "other.wav").string(), out));
    EXPECT_EQ(out, (folder / "other.wav").string());
    EXPECT_FALSE(media.shortPath((folder / "missing.wav").string(), out));
    EXPECT_FALSE(media.shortPath(folder.string(), out));
    EXPECT_FALSE(media.shortPath(" ", out));
}

TEST_F(SdlMediaTest, WithoutAUsableAudioDriverItFallsBackToSilence) {
    const std::string saved = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlMediaDevice media;
        EXPECT_TRUE(media.audioReady());
        EXPECT_EQ(media.send(openCommand(folder / "long click.wav", "active"), nullptr), 0);
        EXPECT_EQ(media.send("play active from 0 ", nullptr), 0);
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace noosle
