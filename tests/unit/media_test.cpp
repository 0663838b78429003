#include <gtest/gtest.h>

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

TEST(PlayMedia, SendsTheCommandTextsInOrder) {
    RecordingMedia media;
    media.addFile(clickFile);
    media.addFile(tuneFile);

    playMedia(clickFile, "pressdown", 1, "");
    EXPECT_EQ(media.commands, (Commands{"stop pressdown", "close pressdown",
                                        "open \"" + clickFile + "\" type MPEGVideo alias pressdown",
                                        "play pressdown from 0 "}));  // the trailing blank is part of it

    media.clear();
    playMedia(tuneFile, "bgmusic", 7, "repeat");  // any non-zero flag counts as on
    EXPECT_EQ(media.commands, (Commands{"stop bgmusic", "close bgmusic",
                                        "open \"" + tuneFile + "\" type MPEGVideo alias bgmusic",
                                        "play bgmusic from 0 repeat"}));
}

TEST(PlayMedia, DisabledSendsNothingAtAll) {
    RecordingMedia media;
    media.addFile(clickFile);
    playMedia(clickFile, "pressdown", 0, "");
    EXPECT_TRUE(media.commands.empty());
}

TEST(PlayMedia, FailuresStillReleaseTheOldSoundAndGoNoFurther) {
    struct Case {
        const char* what;
        std::string file;
        int openResult;
        Commands expected;
    };
    const std::string quoted = "/music/a\" type waveaudio alias x.wav";
    const Case cases[] = {
        {"missing file", "/nowhere/tune.ogg", 0, {"stop bgmusic", "close bgmusic"}},
        {"single blank means no music", " ", 0, {"stop bgmusic", "close bgmusic"}},
        {"empty file name", "", 0, {"stop bgmusic", "close bgmusic"}},
        // A quote would end the quoted path and let the rest of the name rewrite the command.
        {"path with a double quote", quoted, 0, {"stop bgmusic", "close bgmusic"}},
        {"open answers an error", tuneFile, 263,
         {"stop bgmusic", "close bgmusic", "open \"" + tuneFile + "\" type MPEGVideo alias bgmusic"}},
    };
    for (const Case& c : cases) {
        RecordingMedia media;
        media.addFile(tuneFile);
        media.addFile(quoted);
        media.openResult = c.openResult;
        playMedia(c.file, "bgmusic", 1, "repeat");
        EXPECT_EQ(media.commands, c.expected) << c.what;
    }
}

TEST(StopMedia, SendsStopThenCloseEvenForAnAliasNeverOpened) {
    RecordingMedia media;
    stopMedia("active");
    EXPECT_EQ(media.commands, (Commands{"stop active", "close active"}));
}

TEST(MediaPosition, ReadsTheLeadingNumberRoundedToNearest) {
    struct Case {
        std::string reply;
        int result;  // what the device answers
        int expected;
    };
    const Case cases[] = {
        {"1234", 0, 1234},
        {"12.5", 0, 13},
        {"12.4", 0, 12},
        {"0.6", 0, 1},
        {"  7 ms", 0, 7},
        {"42abc", 0, 42},
        {"", 0, 0},
        {"abc", 0, 0},
        {".", 0, 0},
        {"-", 0, 0},
        {"0x10", 0, 0},  // only the leading decimal "0"
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"99999999999999999999", 0, 2147483647},
        {"1234", 277, 0},  // an error: the reply does not count
    };
    for (const Case& c : cases) {
        RecordingMedia media;
        media.positionReply = c.reply;
        media.positionResult = c.result;
        EXPECT_EQ(mediaPosition("bgmusic"), c.expected) << "reply '" << c.reply << "'";
        EXPECT_EQ(media.commands, (Commands{"status bgmusic position"}));
    }
}

TEST(Media, WithoutADeviceEverythingIsSilent) {
    std::vector<std::string> seen;
    {
        RecordingMedia media;
        media.addFile(clickFile);
        media.positionReply = "500";
        setMediaDevice(nullptr);  // the recorder stays alive but is no longer the game's device
        playMedia(clickFile, "pressdown", 1, "");
        stopMedia("pressdown");
        EXPECT_EQ(mediaPosition("bgmusic"), 0);
        seen = media.commands;
    }
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(mediaDevice(), nullptr);
}

}  // namespace
}  // namespace noosle
