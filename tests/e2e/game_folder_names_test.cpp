// Whatever a player names the folder the game is unpacked into, and whatever the files are called that they
// pick: the first start stores the paths, every later start finds them again, and the file dialog takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "draw/frame_state.h"
#include "files/safe_file.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "support/fake_dialog.h"
#include "support/frame_driver.h"
#include "support/recording_media.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

namespace fs = std::filesystem;
using testing::FakeDialog;
using testing::FrameDriver;
using testing::ProgramFolder;
using testing::RecordingMedia;

struct Names {
    const char* what;
    std::string folder;  // the game's folder
    std::string file;    // a word list in Begriffe/ and a tune in data/snd/, picked in the dialog
};

void PrintTo(const Names& names, std::ostream* out) { *out << names.what; }

const Names folderNames[] = {
    {"DoubleQuotes", "Noosle \"Beta\"", "\"Tiere\".txt"},
    {"QuotesOnly", "\"\"", "\""},
    {"QuoteAtTheEnd", "Spiele\"", "Liste\"\""},
    {"Apostrophes", "Anna's Spiele", "Omas 'Liste'"},
    {"LineEnds", "zwei\r\nZeilen\n", "Liste\n"},
    {"UmlautsInUtf8", "Spiele f\xC3\xBCr J\xC3\xBCrgen", "W\xC3\xB6rter.txt"},
    {"UmlautsInCodePage1252", "Spiele f\xFCr J\xFCrgen", "W\xF6rter"},
    {"BlanksAtBothEnds", "  Noosle  ", " Liste .txt "},
    {"CommasAndBackslashes", "a,b\\", "C:\\Liste,1.txt\\"},
};

class GameFolderNames : public ::testing::TestWithParam<Names> {
protected:
    void restart() {
        driver.key(pressedKey(Key::Escape));
        ASSERT_EQ(driver.frame(), FrameResult::Shutdown);
        driver.restart();
        ASSERT_TRUE(driver.settle());
    }
    // Clicks widget i and runs until the screen has flown in.
    void go(int widget, ScreenId screen) {
        driver.clickWidget(widget);
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == screen; }, 300)) << "screen " << static_cast<int>(driver.screen().id);
        ASSERT_TRUE(driver.settle());
    }
    // Each start finds the word file and deals a word from it.
    void expectAGame() {
        EXPECT_FALSE(driver.game().session.files.words.groups.empty()) << driver.files().settings.wordFile;
        go(0, ScreenId::Play);
    }

    FrameDriver driver{ProgramFolder::Content::Full, GetParam().folder};
    RecordingMedia media;
    FakeDialog dialog;
};

TEST_P(GameFolderNames, EveryStartPlaysAndTheDialogTakesTheFiles) {
    media.realFiles = true;
    const std::string ownList = driver.folder().file("Begriffe/Begriffe.txt");
    const std::string ownTune = driver.folder().file("data/snd/noosle_tune.wav");
    const std::string list = driver.folder().file("Begriffe/" + GetParam().file);
    const std::string tune = driver.folder().file("data/snd/" + GetParam().file);
    fs::copy_file(ownList, list);
    fs::copy_file(ownTune, tune);

    driver.start();
    ASSERT_TRUE(driver.settle());
    const Settings stored = parseSettings(readWholeFile(driver.folder().file("data/settings.dat")));
    EXPECT_EQ(stored.wordFile, ownList);
    EXPECT_EQ(stored.musicFile, ownTune);
    restart();
    EXPECT_EQ(driver.files().settings.wordFile, ownList);
    expectAGame();

    restart();
    go(1, ScreenId::OptionsMenu);
    go(0, ScreenId::Sound);
    dialog.answer(tune);
    ASSERT_TRUE(driver.chooseThroughDialog(2));  // "Musik auswählen"
    EXPECT_EQ(driver.files().settings.musicFile, tune);
    go(3, ScreenId::OptionsMenu);
    go(2, ScreenId::WordFile);
    dialog.answer(list);
    ASSERT_TRUE(driver.chooseThroughDialog(0));  // "Datei auswählen"
    EXPECT_EQ(driver.files().settings.wordFile, list);
    EXPECT_FALSE(driver.game().session.files.words.groups.empty());
    go(2, ScreenId::OptionsMenu);
    go(0, ScreenId::Sound);
    driver.clickWidget(0);  // music on: the chosen tune plays
    EXPECT_EQ(driver.files().settings.musicOn, 1);
    go(3, ScreenId::OptionsMenu);
    go(4, ScreenId::MainMenu);  // "Speichern"

    media.clear();
    restart();
    EXPECT_EQ(driver.files().settings.wordFile, list);
    EXPECT_EQ(driver.files().settings.musicFile, tune);
    EXPECT_EQ(media.startingWith("open bgmusic " + tune).size(), 1u);
    EXPECT_EQ(media.startingWith("play bgmusic").size(), 1u);
    expectAGame();
}

INSTANTIATE_TEST_SUITE_P(Names, GameFolderNames, ::testing::ValuesIn(folderNames),
                         [](const auto& testInfo) { return std::string(testInfo.param.what); });

}  // namespace
}  // namespace noosle
