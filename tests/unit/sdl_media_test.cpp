#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/player_texts.h"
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

std::string file(const fs::path& path) { return path.string(); }

// Polls the device until the condition holds, at most a few seconds; the sound runs on the audio thread.
template <typename Condition>
bool waitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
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
    EXPECT_FALSE(media.stop("pressdown")) << "not open yet";
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), "pressdown"));
    EXPECT_EQ(media.position("pressdown"), std::nullopt) << "open but not playing";
    ASSERT_TRUE(media.play("pressdown", Playback::Once));
    EXPECT_TRUE(media.position("pressdown").has_value()) << "playing from its first millisecond";
    EXPECT_TRUE(media.stop("pressdown"));
    EXPECT_EQ(media.position("pressdown"), std::nullopt);
    EXPECT_TRUE(media.close("pressdown"));
    EXPECT_EQ(media.position("pressdown"), std::nullopt);
    EXPECT_FALSE(media.stop("pressdown"));
    EXPECT_FALSE(media.close("pressdown"));
    EXPECT_FALSE(media.play("pressdown", Playback::Once));
}

TEST_F(SdlMediaTest, EffectsSoundOverEachOtherAndOverTheMusic) {
    SdlMediaDevice media;
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), std::string(musicAlias)));
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), "pressdown"));
    ASSERT_TRUE(media.open(file(folder / "other.wav"), "active"));
    ASSERT_TRUE(media.play("bgmusic", Playback::Repeat));
    ASSERT_TRUE(media.play("pressdown", Playback::Once));
    ASSERT_TRUE(media.play("active", Playback::Once));
    EXPECT_TRUE(media.position("bgmusic").has_value());
    EXPECT_TRUE(media.position("pressdown").has_value());
    EXPECT_TRUE(media.position("active").has_value());
    media.stop("active");
    EXPECT_FALSE(media.position("active").has_value());
    EXPECT_TRUE(media.position("pressdown").has_value()) << "stopping one effect leaves the other";
    EXPECT_TRUE(media.position("bgmusic").has_value());
    media.stop("bgmusic");
    EXPECT_FALSE(media.position("bgmusic").has_value());
    EXPECT_TRUE(media.position("pressdown").has_value());
}

TEST_F(SdlMediaTest, PlayingAgainRestartsFromTheBeginning) {
    SdlMediaDevice media;
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), "active"));
    ASSERT_TRUE(media.play("active", Playback::Once));
    ASSERT_TRUE(waitFor([&] { return media.position("active").value_or(0) >= 20; }));
    const int before = media.position("active").value_or(-1);
    ASSERT_TRUE(media.play("active", Playback::Once));
    const std::optional<int> after = media.position("active");
    ASSERT_TRUE(after.has_value());
    EXPECT_LT(*after, before);
}

TEST_F(SdlMediaTest, MusicLoopsWithRepeatAndEndsWithout) {
    constexpr int tuneMs = 50;
    SdlMediaDevice media;
    ASSERT_TRUE(media.open(file(folder / "short.wav"), "bgmusic"));
    ASSERT_TRUE(media.play("bgmusic", Playback::Repeat));
    // Still sounding well past the tune's end: it started again by itself.
    EXPECT_TRUE(waitFor([&] { return media.position("bgmusic").value_or(-1) >= 4 * tuneMs; }));
    EXPECT_TRUE(media.position("bgmusic").has_value());
    ASSERT_TRUE(media.play("bgmusic", Playback::Once));
    EXPECT_TRUE(waitFor([&] { return !media.position("bgmusic").has_value(); })) << "a tune once ends";
}

// SDL's sound threads of this process, by the name SDL gives them.
int soundThreads() {
    int count = 0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        count += name.rfind("SDLAudio", 0) == 0 ? 1 : 0;
    }
    return count;
}

// Nobody sees the game and nothing sounds: the device is let go, so no sound thread wakes for nothing; it is
// back for the next sound or once the game is seen, and the sounds loaded before still play. Something
// sounding keeps it.
TEST_F(SdlMediaTest, UnseenAndSilentTheDeviceIsLetGoUntilASoundOrTheGameIsSeen) {
    SdlMediaDevice media;
    ASSERT_TRUE(media.audioReady());
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), "pressdown"));
    ASSERT_TRUE(media.open(file(folder / "other.wav"), std::string(musicAlias)));
    ASSERT_TRUE(waitFor([] { return soundThreads() > 0; }));  // a new thread names itself once it runs

    media.unseen(true);
    EXPECT_EQ(soundThreads(), 0) << "unseen and silent";
    EXPECT_EQ(media.position("pressdown"), std::nullopt);
    EXPECT_TRUE(media.stop("pressdown")) << "stopped while the device rests";
    media.unseen(false);
    EXPECT_TRUE(waitFor([] { return soundThreads() > 0; })) << "seen again";
    ASSERT_TRUE(media.play("pressdown", Playback::Once));
    EXPECT_TRUE(waitFor([&] { return media.position("pressdown").value_or(0) >= 20; })) << "an effect loaded before";

    media.unseen(true);
    EXPECT_GT(soundThreads(), 0) << "an effect still sounds";
    ASSERT_TRUE(media.stop("pressdown"));
    media.unseen(true);
    ASSERT_EQ(soundThreads(), 0);
    ASSERT_TRUE(media.play("bgmusic", Playback::Repeat)) << "a sound asked for while unseen";
    EXPECT_TRUE(waitFor([&] { return media.position("bgmusic").value_or(0) >= 20; }));
    // The device taken back for the music has a new thread, which names itself only once a loaded machine
    // lets it run; a device let go would never show one again.
    media.unseen(true);
    EXPECT_TRUE(waitFor([] { return soundThreads() > 0; })) << "the music plays on unseen";
    EXPECT_TRUE(media.stop("bgmusic"));
    media.unseen(true);
    ASSERT_TRUE(media.open(file(folder / "short.wav"), "active")) << "a sound loaded while the device rests";
    ASSERT_TRUE(media.play("active", Playback::Once));
    EXPECT_TRUE(media.position("active").has_value());
}

// A device ended while it rests ends SDL's sound with it: the next one starts afresh and plays.
TEST_F(SdlMediaTest, ADeviceEndedWhileItRestsLeavesNothingBehind) {
    {
        SdlMediaDevice resting;
        ASSERT_TRUE(resting.open(file(folder / "short.wav"), "active"));
        resting.unseen(true);
        ASSERT_EQ(soundThreads(), 0);
    }
    SdlMediaDevice next;
    ASSERT_TRUE(next.audioReady());
    ASSERT_TRUE(next.open(file(folder / "long click.wav"), "pressdown"));
    ASSERT_TRUE(next.play("pressdown", Playback::Once));
    EXPECT_TRUE(waitFor([&] { return next.position("pressdown").value_or(0) >= 20; }));
}

// Music and effects as the player's desktop has them: Ogg Vorbis from Debian's sound theme.
TEST_F(SdlMediaTest, PlaysTheDesktopsOggVorbisSoundsAsMusicAndAsEffect) {
    const fs::path sound = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    if (!fs::is_regular_file(sound)) {
        GTEST_SKIP() << "sound-theme-freedesktop is not installed (scripts/install-deps.sh test installs it)";
    }
    SdlMediaDevice media;
    ASSERT_TRUE(media.open(file(sound), std::string(musicAlias)));
    ASSERT_TRUE(media.open(file(sound), "active"));
    ASSERT_TRUE(media.play(std::string(musicAlias), Playback::Repeat));
    ASSERT_TRUE(media.play("active", Playback::Once));
    EXPECT_TRUE(waitFor([&] { return media.position(std::string(musicAlias)).value_or(0) >= 20; }))
        << "the music is decoded and runs";
    EXPECT_TRUE(waitFor([&] { return media.position("active").value_or(0) >= 20; })) << "the effect runs";
}

TEST_F(SdlMediaTest, RefusesWhatItCannotOpen) {
    SdlMediaDevice media;
    ASSERT_TRUE(media.open(file(folder / "long click.wav"), "active"));
    struct Case {
        fs::path path;
        std::string alias;
        const char* what;
    };
    const Case wrong[] = {
        {folder / "other.wav", "", "no alias"},
        {folder / "missing.wav", "x", "a missing file"},
        {folder, "x", "a folder"},
        {" ", "x", "a blank path"},
        {folder / "noise.wav", "x", "not a sound"},
        {folder / "noise.wav", "bgmusic", "not music"},
        {folder / "other.wav", "active", "the alias is in use"},
    };
    for (const Case& c : wrong) {
        EXPECT_FALSE(media.open(file(c.path), c.alias)) << c.what;
    }
    EXPECT_FALSE(media.close("x")) << "no failed open left anything behind";
    EXPECT_FALSE(media.close("bgmusic"));
    EXPECT_TRUE(media.play("active", Playback::Once)) << "the open alias still works";
}

// What the player chose as music and cannot hear is said on standard error, with the file and why; once,
// though the game asks for it again at every save. No file named (a blank) is no music and says nothing, and
// the game's own effects are not the player's choice.
TEST_F(SdlMediaTest, MusicThatCannotBePlayedIsSaidOnce) {
    const fs::path tone = folder / "long click.wav";
    fs::copy_file(tone, folder / "cut in its header.wav");
    fs::resize_file(folder / "cut in its header.wav", 30);
    fs::copy_file(tone, folder / "cut after its header.wav");
    fs::resize_file(folder / "cut after its header.wav", 44);
    std::ofstream(folder / "empty.ogg").close();
    struct Case {
        fs::path path;
        bool opens;
        std::optional<Text> reason;  // the reason said, or nothing for a file that plays
    };
    const Case cases[] = {
        {folder / "missing.ogg", false, Text::errorMusicMissing},
        {folder, false, Text::errorMusicMissing},
        {folder / "empty.ogg", false, Text::errorMusicEmpty},
        {folder / "cut in its header.wav", false, Text::errorMusicNotMusic},
        {folder / "cut after its header.wav", true, Text::errorMusicNotMusic},
        {folder / "noise.wav", false, Text::errorMusicNotMusic},
        {tone, true, std::nullopt},
        {" ", false, std::nullopt},
    };
    SdlMediaDevice media;
    const std::string music(musicAlias);
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        // As the game asks: at the start, and at each save while the music does not play.
        for (int attempt = 0; attempt < 3; ++attempt) {
            media.close(music);
            ASSERT_EQ(media.open(file(c.path), music), c.opens) << c.path;
            if (c.opens) {
                ASSERT_TRUE(media.play(music, Playback::Repeat)) << c.path;
                if (!c.reason) {
                    EXPECT_TRUE(waitFor([&] { return media.position(music).value_or(0) >= 20; })) << c.path;
                } else {
                    EXPECT_TRUE(waitFor([&] { return !media.position(music).has_value(); })) << c.path;
                }
            }
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (!c.reason) {
            EXPECT_EQ(said, "") << c.path;
            continue;
        }
        EXPECT_NE(said.find("\"" + file(c.path) + "\""), std::string::npos) << said;
        EXPECT_NE(said.find(utf8Text(*c.reason)), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said once: " << said;
    }
    // The tone played since: the unplayable file is said again when it comes back; as an effect it is not.
    media.close(music);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(media.open(file(folder / "noise.wav"), music));
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(media.open(file(folder / "noise.wav"), "active"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "an effect says nothing";
}

TEST_F(SdlMediaTest, WithoutAUsableAudioDriverItFallsBackToSilence) {
    const std::string saved = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlMediaDevice media;
        EXPECT_TRUE(media.audioReady());
        EXPECT_TRUE(media.open(file(folder / "long click.wav"), "active"));
        EXPECT_TRUE(media.play("active", Playback::Once));
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace noosle
