/*
 * Checks the commands the sound functions send to the media device by comparing the recorder's
 * list entry by entry. Playing under an alias first stops and closes what runs there, then opens
 * the file, and plays only if the open succeeded. The music functions do the same under the fixed
 * alias bgmusic. A RecordingMedia becomes the device when it is constructed, so a test makes it
 * before its first call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sound/media.h"
#include "support/recording_media.h"

namespace noosle {
namespace {

using Commands = std::vector<std::string>;
using testing::RecordingMedia;

const std::string clickFile = "/game/data/snd/pressdown.wav";
const std::string tuneFile = "/music/Meine Lieder/tune one.ogg";

TEST(PlayMedia, StopsAndReleasesThenOpensAndPlays) {
    RecordingMedia media;
    media.addFile(clickFile);
    media.addFile(tuneFile);

    playMedia(clickFile, "pressdown", 1, Playback::Once);
    EXPECT_EQ(media.commands,
              (Commands{"stop pressdown", "close pressdown", "open pressdown " + clickFile, "play pressdown"}));

    media.clear();
    playMedia(tuneFile, "bgmusic", 7, Playback::Repeat);  // any non-zero flag counts as on
    EXPECT_EQ(media.commands,
              (Commands{"stop bgmusic", "close bgmusic", "open bgmusic " + tuneFile, "play bgmusic repeat"}));

    // The device takes a path as it is, never inside the text of a command: a quote in it misleads nothing.
    const std::string quoted = "/Spiele \"Noosle\"/a\" type waveaudio alias x.wav";
    media.addFile(quoted);
    media.clear();
    playMusic(quoted, 1);
    EXPECT_EQ(media.commands,
              (Commands{"stop bgmusic", "close bgmusic", "open bgmusic " + quoted, "play bgmusic repeat"}));
}

// Not even the stop and close are sent, so a sound already running under the alias is left alone.
TEST(PlayMedia, DisabledSendsNothingAtAll) {
    RecordingMedia media;
    media.addFile(clickFile);
    playMedia(clickFile, "pressdown", 0, Playback::Once);
    playMusic(tuneFile, 0);
    EXPECT_TRUE(media.commands.empty());
}

TEST(PlayMedia, FailuresStillReleaseTheOldSoundAndGoNoFurther) {
    struct Case {
        const char* what;
        std::string file;
        bool openSucceeds;
        Commands expected;
    };
    const Commands released = {"stop bgmusic", "close bgmusic"};
    // Expected list for an open that fails: the old sound is released, the open is tried, and no
    // play follows.
    const auto opened = [&](const std::string& file) {
        Commands c = released;
        c.push_back("open bgmusic " + file);
        return c;
    };
    // The first three fail since the recorder was not given their files; a blank or empty name
    // gets no special treatment and goes to the device like a path. In the last the file is known
    // but the open is refused.
    const Case cases[] = {
        {"missing file", "/nowhere/tune.ogg", true, opened("/nowhere/tune.ogg")},
        {"single blank means no music", " ", true, opened(" ")},
        {"empty file name", "", true, opened("")},
        {"the device cannot open it", tuneFile, false, opened(tuneFile)},
    };
    for (const Case& c : cases) {
        RecordingMedia media;
        media.addFile(tuneFile);
        media.openSucceeds = c.openSucceeds;
        playMusic(c.file, 1);
        EXPECT_EQ(media.commands, c.expected) << c.what;
    }
}

TEST(StopMedia, StopsThenClosesEvenAnAliasNeverOpened) {
    RecordingMedia media;
    stopMedia("active");
    stopMusic();
    EXPECT_EQ(media.commands, (Commands{"stop active", "close active", "stop bgmusic", "close bgmusic"}));
}

TEST(MediaPosition, MusicPlaysWhileTheDeviceGivesAPositionEvenAtItsFirstMillisecond) {
    struct Case {
        std::optional<int> answer;
        bool playing;
    };
    // Whether an answer came decides, not its value: 0 counts as playing, nullopt as silent.
    const Case cases[] = {{std::nullopt, false}, {0, true}, {1234, true}};
    for (const Case& c : cases) {
        RecordingMedia media;
        media.positionAnswer = c.answer;
        EXPECT_EQ(mediaPosition("active"), c.answer);
        EXPECT_EQ(musicPlaying(), c.playing) << c.answer.value_or(-1);
        EXPECT_EQ(media.commands, (Commands{"position active", "position bgmusic"}));
    }
}

TEST(Media, WithoutADeviceEverythingIsSilent) {
    std::vector<std::string> seen;
    {
        RecordingMedia media;
        media.addFile(clickFile);
        // With an answer ready, the nullopt below can only mean that this device was not asked.
        media.positionAnswer = 500;
        setMediaDevice(nullptr);  // the recorder stays alive but is no longer the game's device
        playMedia(clickFile, "pressdown", 1, Playback::Once);
        stopMedia("pressdown");
        EXPECT_EQ(mediaPosition("bgmusic"), std::nullopt);
        EXPECT_FALSE(musicPlaying());
        // Copied out because the recorder dies with this block, while the checks come after its
        // end.
        seen = media.commands;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(mediaDevice(), nullptr);
}

}  // namespace
}  // namespace noosle
