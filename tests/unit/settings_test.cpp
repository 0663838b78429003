/*
 * Checks how the player's settings travel between settings.dat and memory: reading and writing the
 * text form, repairing damaged values on loading, replacing the file in one step on saving, and
 * starting or stopping the music to match. Most fixture tests put raw bytes in a temporary program
 * folder, call loadSettings or saveSettings, and compare the bytes left on disk with the values in
 * memory. The SettingsItems tests need no folder, since parseSettings and formatSettings work on
 * strings alone and repair nothing. The interrupted-save test swaps the file system calls in the
 * folder and has to put them back after each save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "draw/font.h"
#include "files/game_files.h"
#include "files/player_files.h"
#include "files/highscores.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "support/frame_driver.h"
#include "support/recording_media.h"

namespace noosle {
namespace {

// The score file as a load creates it when there is none: modes 2 to 5 with five blank ranks each,
// so 4 headers and 20 rows, all ended by CR LF. Mode 1 is a valid setting but has no section here.
std::string emptyScoreFile() {
    std::string out;
    for (int mode = 2; mode <= 5; ++mode) {
        out += "[SpielModus = " + std::to_string(mode) + "]\r\n";
        for (int rank = 1; rank <= 5; ++rank) {
            out += "\"\",0\r\n";
        }
    }
    return out;
}

// A full program folder, its fonts and a recorder of music commands for each test. The recorder is
// never handed to loadSettings or saveSettings, yet their commands turn up in it, so it has to be
// there for the whole test.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.folder.path = folder.file("data");
        loadFonts(fonts, programDir);
    }

    // Raw bytes, not parsed values: the tests compare line ends and quoting too.
    std::string settingsFile() const { return readWholeFile(folder.file("data/settings.dat")); }
    void writeSettings(const std::string& bytes) {
        // Binary mode keeps CR and LF as given. The stream is a temporary, so the file is closed,
        // and its bytes written out, by the end of this statement; a load on the next line sees
        // them. The data folder must exist already, as a stream creates no folders.
        std::ofstream(folder.file("data/settings.dat"), std::ios::binary) << bytes;
    }
    // The word file a repair falls back to when the stored name is empty or too long.
    std::string defaultWordFile() const { return folder.file("Begriffe/Begriffe.txt"); }
    // The shipped word file's first header, without its brackets.
    std::string firstShippedGroup() const {
        // Relies on the file opening with a bracket at position 0. For "[Tiere]" the closing
        // bracket is at 6, so 5 characters are taken from position 1: "Tiere".
        const std::string file = readWholeFile(defaultWordFile());
        return file.substr(1, file.find(']') - 1);
    }

    testing::ProgramFolder folder{testing::ProgramFolder::Content::Full};
    testing::RecordingMedia media;
    // Initialised from folder, so it must stay declared below it: members are built in the order
    // of declaration.
    const std::string programDir = folder.path().string();
    Fonts fonts;
    PlayerFiles files;
};

// The very first start names our own tune as the music file, with the music off: switching it on plays it.
TEST_F(SettingsTest, FirstStartWritesTheDefaultFiles) {
    // The missing file is what makes this a first start; an existing one, even an empty one, takes
    // the other path tested below.
    ASSERT_FALSE(std::filesystem::exists(folder.file("data/settings.dat")));
    const std::string tune = folder.file("data/snd/noosle_tune.wav");
    media.addFile(tune);
    loadSettings(files, fonts, programDir);
    // The nine items in their fixed order: effects, music, full screen, speed, word file, word
    // group, music file, game mode, time limit. The other tests build their files in the same
    // order.
    EXPECT_EQ(settingsFile(), "0\r\n0\r\n0\r\n15\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                                  "\"\r\n\"" + tune + "\"\r\n1\r\n30\r\n");
    EXPECT_EQ(readWholeFile(folder.file("data/score.dat")), emptyScoreFile());
    EXPECT_EQ(files.settings.musicFile, tune);
    EXPECT_EQ(files.settings.musicOn, 0);
    EXPECT_EQ(files.wordFileName, "Begriffe.txt");
    // The group is stored by name in the file but held in memory as an index into the word list,
    // here the first.
    EXPECT_EQ(files.words.group, (GroupChoice{GroupChoice::Kind::One, 0}));
    EXPECT_TRUE(media.startingWith("play ").empty());

    files.settings.musicOn = 1;
    saveSettings(files);
    // The whole list is compared, so a second play command would fail as well.
    EXPECT_EQ(media.startingWith("play "), std::vector<std::string>{"play bgmusic repeat"});
    EXPECT_EQ(files.settings.playingMusic, tune);
}

// A settings file that exists is never a first start: a single blank, or no seventh line at all, is no music.
TEST_F(SettingsTest, AnExistingFileKeepsItsMusicChoice) {
    const std::string noTune = "0\r\n0\r\n0\r\n15\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                               "\"\r\n\" \"\r\n1\r\n30\r\n";
    // The empty string makes a file of no bytes. Its missing numbers read as 0 and its missing
    // texts as empty, and the repairs then turn speed 0 into 15, mode 0 into 1 and limit 0 into
    // 30, which gives exactly noTune.
    for (const std::string& file : {noTune, std::string()}) {
        writeSettings(file);
        loadSettings(files, fonts, programDir);
        EXPECT_EQ(files.settings.musicFile, " ") << file;
        EXPECT_EQ(files.settings.musicOn, 0);
        EXPECT_EQ(settingsFile(), noTune);
    }
}

// Nearly every kind of damage at once: speed 99 becomes 15, mode 7 becomes 1, limit 0 becomes 30,
// the empty word file becomes the default one, and the group "Weg", which that file lacks, becomes
// its first group. The stray blanks and commas vanish because the file is written anew in its
// normal form.
TEST_F(SettingsTest, DamagedFileIsRepairedAndRewritten) {
    writeSettings("1, 1 ,7, 99,\"\",  \"Weg\" , \" \",7,0");
    loadSettings(files, fonts, programDir);
    EXPECT_EQ(files.settings.effectsOn, 1);
    EXPECT_EQ(files.settings.musicOn, 0);  // no music file
    EXPECT_EQ(files.settings.fullScreen, 7);  // any non-zero counts as on and is kept
    EXPECT_EQ(files.settings.speed, 15);
    EXPECT_EQ(files.settings.gameMode, 1);
    EXPECT_EQ(files.settings.timeLimit, 30);
    EXPECT_EQ(settingsFile(), "1\r\n0\r\n7\r\n15\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                                  "\"\r\n\" \"\r\n1\r\n30\r\n");
}

TEST_F(SettingsTest, EachRepairRewritesTheFileAndGoodFilesAreLeftAlone) {
    const std::string good = "1\r\n0\r\n0\r\n10\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                             "\"\r\n\" \"\r\n3\r\n90\r\n";
    const struct {
        std::string speed;
        std::string mode;
        std::string limit;
        bool rewritten;
    } cases[] = {{"10", "3", "90", false}, {"0", "3", "90", true},  {"31", "3", "90", true},
                 {"1", "5", "180", false}, {"30", "0", "30", true}, {"30", "6", "30", true},
                 {"30", "1", "0", true},   {"30", "1", "45", true}};
    for (const auto& c : cases) {
        std::string file = good;
        // Only the digits are replaced; the line end in the search text makes sure a whole number
        // is matched. Mode and limit are searched from the end, where they are the last two lines.
        file.replace(file.find("10\r\n"), 2, c.speed);
        file.replace(file.rfind("3\r\n"), 1, c.mode);
        file.replace(file.rfind("90\r\n"), 2, c.limit);
        writeSettings(file);
        // score.dat serves as the sign of a rewrite: a load that repairs something creates it when
        // missing, a load of a good file does not. It has to go before each case, or the one left
        // by an earlier case would count.
        std::filesystem::remove(folder.file("data/score.dat"));
        loadSettings(files, fonts, programDir);
        EXPECT_EQ(std::filesystem::exists(folder.file("data/score.dat")), c.rewritten) << file;
        EXPECT_GE(files.settings.speed, 1);
        EXPECT_LE(files.settings.speed, 30);
        EXPECT_GE(files.settings.gameMode, 1);
        EXPECT_LE(files.settings.gameMode, 5);
    }
}

// Each range at its ends, just inside and just outside: a value inside stays and the file is left as it
// was; a value outside becomes 15 (speed), 1 (mode) or 30 (time limit) and the file is written anew.
TEST_F(SettingsTest, RangeEdgesKeepOrRepairEachValue) {
    // The first three columns are written, the last three expected back. The time limit is not a
    // range but a choice of 30, 90 or 180, and a wrong one is not moved to its nearest neighbour:
    // 89, 91 and 179 all become 30.
    const struct {
        const char* speed;
        const char* mode;
        const char* limit;
        const char* storedSpeed;
        const char* storedMode;
        const char* storedLimit;
    } cases[] = {
        {"0", "3", "90", "15", "3", "90"},   {"1", "3", "90", "1", "3", "90"},
        {"2", "3", "90", "2", "3", "90"},    {"29", "3", "90", "29", "3", "90"},
        {"30", "3", "90", "30", "3", "90"},  {"31", "3", "90", "15", "3", "90"},
        {"10", "0", "90", "10", "1", "90"},  {"10", "1", "90", "10", "1", "90"},
        {"10", "2", "90", "10", "2", "90"},  {"10", "4", "90", "10", "4", "90"},
        {"10", "5", "90", "10", "5", "90"},  {"10", "6", "90", "10", "1", "90"},
        {"10", "3", "29", "10", "3", "30"},  {"10", "3", "30", "10", "3", "30"},
        {"10", "3", "31", "10", "3", "30"},  {"10", "3", "89", "10", "3", "30"},
        {"10", "3", "91", "10", "3", "30"},  {"10", "3", "179", "10", "3", "30"},
        {"10", "3", "180", "10", "3", "180"}, {"10", "3", "181", "10", "3", "30"},
    };
    // Builds both the input and the expected file, so a case whose values are all kept must come
    // back byte for byte.
    const auto file = [&](const std::string& speed, const std::string& mode, const std::string& limit) {
        return "1\r\n0\r\n0\r\n" + speed + "\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
               "\"\r\n\" \"\r\n" + mode + "\r\n" + limit + "\r\n";
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.speed << " " << c.mode << " " << c.limit);
        writeSettings(file(c.speed, c.mode, c.limit));
        loadSettings(files, fonts, programDir);
        EXPECT_EQ(files.settings.speed, std::stoi(c.storedSpeed));
        EXPECT_EQ(files.settings.gameMode, std::stoi(c.storedMode));
        EXPECT_EQ(files.settings.timeLimit, std::stoi(c.storedLimit));
        EXPECT_EQ(settingsFile(), file(c.storedSpeed, c.storedMode, c.storedLimit));
    }
}

// A text longer than any path is damage: repaired like other damage, so the file is small again at once.
// A text of the longest path stays as it is.
TEST_F(SettingsTest, TextsLongerThanAnyPathAreRepaired) {
    // Fills the path up to 4096 characters, counting the slash between folder and name: with a
    // folder of 20 characters, 4075 are added and 20 + 1 + 4075 = 4096.
    const std::string longest(4096 - folder.path().string().size() - 1, 'x');
    const std::string tooLong(5000, 'x');
    const std::string shortMusic = folder.file(longest);
    // Music is on although no such tune was ever added to the media. That is not damage: the
    // switch and the path both stay.
    const std::string good = "0\r\n1\r\n0\r\n10\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                             "\"\r\n\"" + shortMusic + "\"\r\n3\r\n90\r\n";
    writeSettings(good);
    loadSettings(files, fonts, programDir);
    EXPECT_EQ(settingsFile(), good);
    EXPECT_EQ(files.settings.musicFile, shortMusic);

    const struct {
        const char* what;
        std::string from;
        std::string to;
    } cases[] = {
        {"word file", "\"" + defaultWordFile() + "\"", "\"" + defaultWordFile() + tooLong + "\""},
        {"word group", "\"" + firstShippedGroup() + "\"", "\"" + tooLong + "\""},
        {"music file", "\"" + shortMusic + "\"", "\"" + shortMusic + tooLong + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = good;
        // The search text includes the quotes, so the whole item is swapped and the other eight
        // stay good.
        damaged.replace(damaged.find(c.from), c.from.size(), c.to);
        writeSettings(damaged);
        loadSettings(files, fonts, programDir);
        const std::string stored = settingsFile();
        // At most the size of the good file: the repaired word file and group are the very texts
        // good holds, and a lost music file shrinks to a single blank.
        EXPECT_LT(stored.size(), good.size() + 1);
        EXPECT_EQ(stored.find(tooLong), std::string::npos);
        EXPECT_EQ(files.settings.wordFile, defaultWordFile());
        EXPECT_EQ(files.settings.wordGroup, firstShippedGroup());
    }
    EXPECT_EQ(files.settings.musicFile, " ");  // the last case: no music file, so no music
    EXPECT_EQ(files.settings.musicOn, 0);
}

// A comma, a line end of any kind or mere blanks can part two items, and a run of them counts as
// one: "12 \"/w/B.txt\"  ,\r\n\r\n\"Tiere\"" is three items. Texts may stand without quotes,
// except the single blank, which would otherwise be taken for a separator.
TEST(SettingsItems, AllLineEndsAndCommasReadTheSame) {
    const std::string canonical = "1\r\n0\r\n1\r\n12\r\n\"/w/B.txt\"\r\n\"Tiere\"\r\n\" \"\r\n4\r\n90\r\n";
    const Settings expected = parseSettings(canonical);
    const std::string forms[] = {
        "1\n0\n1\n12\n\"/w/B.txt\"\n\"Tiere\"\n\" \"\n4\n90\n",
        "1\r0\r1\r12\r\"/w/B.txt\"\r\"Tiere\"\r\" \"\r4\r90",
        "1,0,1,12,\"/w/B.txt\",\"Tiere\",\" \",4,90\r\n",
        "  1 , 0,\t1\r\n12 \"/w/B.txt\"  ,\r\n\r\n\"Tiere\"\n\" \",4\n90",
        "1,0,1,12,/w/B.txt,Tiere,\" \",4,90",
    };
    for (const std::string& form : forms) {
        const Settings read = parseSettings(form);
        EXPECT_EQ(formatSettings(read), canonical) << form;
    }
    EXPECT_EQ(expected.wordFile, "/w/B.txt");
    EXPECT_EQ(expected.timeLimit, 90);
}

// An integer is read from its leading digits and sign: "12abc" gives 12, no digits give 0, and a
// number too large stops at the end of the int range instead of wrapping round. Each item here is
// a whole file, so it lands in the first field, effectsOn. Items a short file lacks stay 0 or
// empty, since range repairs belong to loading.
TEST(SettingsItems, IntegersAndShortFiles) {
    const struct {
        std::string item;
        int value;
    } cases[] = {{"-5", -5}, {"+3", 3}, {"12abc", 12}, {"abc", 0}, {"-", 0}, {"", 0},
                 {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"2147483647", INT_MAX}};
    for (const auto& c : cases) {
        EXPECT_EQ(parseSettings(c.item).effectsOn, c.value) << c.item;
    }
    const Settings shortFile = parseSettings("1\r\n1\r\n");
    EXPECT_EQ(shortFile.musicOn, 1);
    EXPECT_EQ(shortFile.speed, 0);
    EXPECT_EQ(shortFile.wordFile, "");
    EXPECT_EQ(parseSettings("0,0,0,1,\"unclosed").wordFile, "unclosed");
}

// Any path the file system can name reads back as it was written, quotes included.
TEST(SettingsItems, EveryTextReadsBackAsItWasWritten) {
    // The hard cases are quotes at the edges and next to commas: a lone quote is written as four,
    // two around it and itself doubled. A backslash escapes nothing, line ends inside quotes
    // belong to the text, and bytes that are not valid UTF-8 pass unchanged.
    const std::string texts[] = {"\"",          "\"\"",          "\"\"\"",           "/a \"b\"/c.txt", "x\"",
                                 "\"x",         "a\"\"b",        "a\",\"b",         "'",             "Anna's",
                                 "zwei\r\nZeilen\n", "  Noosle  ", "C:\\Spiele\\", "f\xFCr J\xC3\xBCrgen", " ",
                                 ""};
    for (const std::string& text : texts) {
        Settings values;
        values.wordFile = text;
        // A plain item between the two texts, and numbers after them: if a text ended too early or
        // too late, these would shift and show it.
        values.wordGroup = "Tiere";
        values.musicFile = text;
        values.gameMode = 4;
        values.timeLimit = 90;
        const Settings read = parseSettings(formatSettings(values));
        EXPECT_EQ(read.wordFile, text);
        EXPECT_EQ(read.wordGroup, "Tiere") << text;
        EXPECT_EQ(read.musicFile, text);
        EXPECT_EQ(read.timeLimit, 90) << text;
    }
}

// A quote inside a text is written doubled; a text without one is written as it always was, and every file
// that never held two quotes inside a text reads as before.
TEST(SettingsItems, OldFilesReadAsBefore) {
    Settings values;
    values.wordFile = "/Spiele/Noosle 'Beta'/Begriffe.txt";
    values.wordGroup = "Tiere";
    values.musicFile = " ";
    values.gameMode = 2;
    values.timeLimit = 30;
    // The speed of 0 is written as it stands; formatting does not repair.
    EXPECT_EQ(formatSettings(values),
              "0\r\n0\r\n0\r\n0\r\n\"/Spiele/Noosle 'Beta'/Begriffe.txt\"\r\n\"Tiere\"\r\n\" \"\r\n2\r\n30\r\n");
    values.wordFile = "/Spiele/Noosle \"Beta\"/Begriffe.txt";
    EXPECT_NE(formatSettings(values).find("\"/Spiele/Noosle \"\"Beta\"\"/Begriffe.txt\"\r\n"), std::string::npos);

    // A quote not followed by another closes the text, and what comes next is a new item. In the
    // third case "/a/b" is the word file, x the group and G the music file, so the empty text
    // falls on the game mode, giving 0, and the 3 on the time limit. An item that is just two
    // quotes is an empty text, not a doubled quote.
    const struct {
        std::string file;
        std::string wordFile, wordGroup, musicFile;
        int gameMode;
    } old[] = {
        {"0,0,0,15,\"\",\"\",\"\",3,30", "", "", "", 3},
        {"0\r\n0\r\n0\r\n15\r\n\"\"\r\n\"\"\r\n\" \"\r\n3\r\n30\r\n", "", "", " ", 3},
        {"0,0,0,15,\"/a/b\" x,\"G\",\"\",3", "/a/b", "x", "G", 0},
        {"0,0,0,15,\"/a/b\" \"G\" \" \",3", "/a/b", "G", " ", 3},
        {"0,0,0,15,\"/a\\\",\"G\",\"\",3", "/a\\", "G", "", 3},
        {"0,0,0,15,\"/a,\"\r\n\"G\r\nH\"\r\n\"\"\r\n3", "/a,", "G\r\nH", "", 3},
    };
    for (const auto& o : old) {
        const Settings read = parseSettings(o.file);
        EXPECT_EQ(read.wordFile, o.wordFile) << o.file;
        EXPECT_EQ(read.wordGroup, o.wordGroup) << o.file;
        EXPECT_EQ(read.musicFile, o.musicFile) << o.file;
        EXPECT_EQ(read.gameMode, o.gameMode) << o.file;
    }
}

// With no data folder nothing can be stored. Loading must neither fail nor create the folder, and
// the repaired defaults still hold in memory.
TEST(SettingsFolder, UnwritableFolderIsPassedOverAndValuesStay) {
    testing::ProgramFolder folder(testing::ProgramFolder::Content::WithoutData);
    PlayerFiles files;
    files.folder.path = folder.file("data");
    loadSettings(files, Fonts{}, folder.path().string());  // no fonts loaded: no term is too wide
    EXPECT_EQ(files.settings.speed, 15);
    EXPECT_EQ(files.settings.gameMode, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.file("data")));
}

// Four steps that build on each other through playingMusic, the file last started: a load starts
// the tune, a second load finds it playing and sends nothing, a save with another file stops the
// old and plays the new, and a save with music off only stops.
TEST_F(SettingsTest, MusicFollowsTheSettings) {
    const std::string tune = folder.file("tune.ogg");
    media.addFile(tune);
    writeSettings("0\r\n1\r\n0\r\n15\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() + "\"\r\n\"" +
                  tune + "\"\r\n1\r\n30\r\n");
    loadSettings(files, fonts, programDir);
    EXPECT_EQ(media.startingWith("play "), std::vector<std::string>{"play bgmusic repeat"});
    EXPECT_EQ(files.settings.playingMusic, tune);

    media.clear();
    // Set after clear() and before the load, which takes a position above 0 as a sign that the
    // music is running.
    media.positionAnswer = 1200;  // playing: left alone
    loadSettings(files, fonts, programDir);
    EXPECT_TRUE(media.startingWith("play ").empty());
    EXPECT_TRUE(media.startingWith("stop ").empty());

    media.clear();
    const std::string other = folder.file("other.ogg");
    media.addFile(other);
    files.settings.musicFile = other;
    saveSettings(files);
    EXPECT_EQ(media.startingWith("play "), std::vector<std::string>{"play bgmusic repeat"});
    EXPECT_FALSE(media.startingWith("stop bgmusic").empty());
    EXPECT_EQ(files.settings.playingMusic, other);

    media.clear();
    files.settings.musicOn = 0;
    saveSettings(files);
    EXPECT_EQ(media.startingWith("stop "), std::vector<std::string>{"stop bgmusic"});
    EXPECT_TRUE(media.startingWith("play ").empty());
}

// A save cut off after any number of bytes, or failing at the flush or the rename, leaves the old
// file whole; only a finished save brings the new one.
int bytesAllowed = 0;
// Stands in for write() with a budget of bytes and fails as a full disk would once it is spent.
// Each call takes 1 to 3 bytes and never more than the budget: 7 goes as 1, 3 and 3, then comes
// the error. The saving code must therefore carry on after a short write.
ssize_t limitedWrite(int fd, const void* data, std::size_t size) {
    if (bytesAllowed <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const std::size_t n = std::min<std::size_t>(size, 1 + (bytesAllowed - 1) % 3);  // short writes too
    bytesAllowed -= static_cast<int>(n);
    return ::write(fd, data, n);
}

TEST_F(SettingsTest, InterruptedSaveLeavesTheOldFileOrTheNew) {
    // Creates the default file, which serves as the old one.
    loadSettings(files, fonts, programDir);
    const std::string oldFile = settingsFile();
    files.settings.speed = 7;
    // No such group need exist in the word list: saving stores the name as it is and leaves the
    // check to loading.
    files.settings.wordGroup = "Neu";
    const std::string newFile = formatSettings(files.settings);
    ASSERT_NE(oldFile, newFile);
    FileCalls calls = systemFileCalls();
    calls.write = limitedWrite;
    // Runs up to and including the full size, and only that last round has enough budget to
    // finish. A new file of 100 bytes would mean 100 rounds that keep the old file and one that
    // brings the new.
    for (int allowed = 0; allowed <= static_cast<int>(newFile.size()); ++allowed) {
        writeSettings(oldFile);
        bytesAllowed = allowed;
        files.folder.calls = calls;
        saveSettings(files);
        // The normal calls come back before the result is looked at, so the limit touches nothing
        // but the save.
        files.folder.calls = systemFileCalls();
        const std::string now = settingsFile();
        EXPECT_EQ(now, allowed < static_cast<int>(newFile.size()) ? oldFile : newFile) << allowed;
    }
    for (const bool failFlush : {true, false}) {
        writeSettings(oldFile);
        // Starts afresh from the real calls, so that just one step fails in each round and the
        // writing itself succeeds.
        calls = systemFileCalls();
        if (failFlush) {
            calls.fsync = [](int) { return -1; };
        } else {
            calls.rename = [](const char*, const char*) { return -1; };
        }
        files.folder.calls = calls;
        saveSettings(files);
        files.folder.calls = systemFileCalls();
        EXPECT_EQ(settingsFile(), oldFile);
        // A failed save also clears away its temporary file, even when that was already complete
        // and only the rename failed.
        EXPECT_FALSE(std::filesystem::exists(folder.file("data/settings.dat.tmp")));
    }
}

// The save writes to this same temporary name and then renames it, so the old rest must be
// replaced, not added to. Had its two lines been taken for settings, the time limit would read 0
// instead of 30.
TEST_F(SettingsTest, LeftoverOfACrashedSaveDoesNotMatter) {
    std::ofstream(folder.file("data/settings.dat.tmp"), std::ios::binary) << "0\r\n0\r\n";
    loadSettings(files, fonts, programDir);
    EXPECT_EQ(parseSettings(settingsFile()).timeLimit, 30);
    EXPECT_FALSE(std::filesystem::exists(folder.file("data/settings.dat.tmp")));
}

// Reading and writing the settings file touch that file alone: repairs, the stored group, the scores and the
// music are left to loadSettings and saveSettings.
TEST_F(SettingsTest, ReadersAndWritersTouchOneFileEach) {
    const std::string damaged = "1, 1 ,7, 99,\"\",  \"Weg\" , \" \",7,0";
    writeSettings(damaged);
    ASSERT_FALSE(std::filesystem::exists(folder.file("data/score.dat")));
    // The repairs come back in the returned values together with a flag; neither the file nor
    // files.settings changes, as the checks below show.
    const SettingsFile read = readSettingsFile(files.folder, programDir);
    EXPECT_TRUE(read.repaired);
    EXPECT_EQ(read.values.speed, 15);
    EXPECT_EQ(read.values.gameMode, 1);
    EXPECT_EQ(read.values.timeLimit, 30);
    EXPECT_EQ(read.values.musicOn, 0);  // no music file
    EXPECT_EQ(read.values.wordFile, defaultWordFile());
    EXPECT_EQ(read.values.wordGroup, "Weg");  // found or reset only against a word list
    EXPECT_EQ(settingsFile(), damaged);
    EXPECT_EQ(files.settings.wordFile, "");

    files.settings.wordGroup = "Weg";
    const WordLists words = readWordFile(read.values.wordFile, fonts);
    EXPECT_EQ(words.groups[0], firstShippedGroup());
    // Reading the word file chooses no group, so the choice is still the default one; matching the
    // stored name against the list is done in loadSettings.
    EXPECT_EQ(words.group, GroupChoice{});
    EXPECT_EQ(files.settings.wordGroup, "Weg");
    EXPECT_EQ(settingsFile(), damaged);

    // Writes the values without a check against the word list, so the unknown group "Weg" reaches
    // the file, and neither scores nor music are touched.
    writeSettingsFile(files.folder, read.values);
    EXPECT_EQ(parseSettings(settingsFile()).wordGroup, "Weg");
    EXPECT_FALSE(std::filesystem::exists(folder.file("data/score.dat")));
    EXPECT_TRUE(media.commands.empty());

    // The counterpart: with all values in range and both names known, the flag stays false.
    writeSettings("1\r\n0\r\n0\r\n10\r\n\"" + defaultWordFile() + "\"\r\n\"" + firstShippedGroup() +
                  "\"\r\n\" \"\r\n3\r\n90\r\n");
    EXPECT_FALSE(readSettingsFile(files.folder, programDir).repaired);
}

}  // namespace
}  // namespace noosle
