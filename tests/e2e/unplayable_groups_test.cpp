// Every way a word file can leave nothing to deal: a group of terms without a letter A-Z, all groups so,
// "Alle Gruppen" or "Zufällige Auswahl" over them, terms too wide for the word bar; and a plain list without
// any group line, which is one group. The player is never
// dealt a word with nothing to guess, never shown a message box for a word never seen, and "Zurück" and
// the main menu always work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "files/word_file.h"
#include "platform/encoding.h"
#include "screens/play_rules.h"

namespace noosle {
namespace {

using testing::FrameDriver;
using testing::GameSession;

constexpr int justForFun = 1;
constexpr int optionsButton = 1;
constexpr int wordsPlayed = 5;  // more than the playable group holds: the deck is shuffled anew

const std::string years = "[Jahre]\r\n1989\r\n2001\r\n";
const std::string signs = "[Zeichen]\r\n?!\r\n--\r\n\xE9\xE9\r\n";
const std::string animals = "[Tiere]\r\nHund\r\nKatze\r\n";
const std::string tooWide =
    "[Lang]\r\n" + std::string("Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnung\r\n"_cp) +
    std::string("Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenhersteller\r\n"_cp);

void startWith(FrameDriver& driver, const std::string& file, const std::string& group) {
    const std::string wordPath = driver.folder().file("Begriffe/Eigene.txt");
    GameSession::write(wordPath, file);
    GameSession::write(driver.folder().file("data/settings.dat"), "0\r\n0\r\n0\r\n1\r\n\"" + wordPath + "\"\r\n\"" +
                                                                      group + "\"\r\n\" \"\r\n1\r\n30\r\n");
    driver.start();
}

// The round-end box stands while the round is over.
bool boxShown(FrameDriver& driver) { return roundOver(stateOf(driver)); }

// A word stands on the play screen with something left to guess, and no box is up.
bool wordToGuess(FrameDriver& driver) {
    return driver.screen().id == ScreenId::Play && !boxShown(driver) && stateOf(driver).display.find('_') != std::string::npos;
}

void leaveForTheOptions(FrameDriver& driver) {
    ASSERT_TRUE(driver.settle());
    ASSERT_EQ(driver.screen().id, ScreenId::MainMenu);
    driver.clickWidget(optionsButton);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::OptionsMenu; }, 300));
}

TEST(UnplayableGroups, NothingIsDealtThatCannotBeGuessedAndThePlayerNeverGetsStuck) {
    const std::string all(allGroupsToken);
    const std::string random(randomGroupToken);
    const struct {
        std::string name;
        std::string file;
        std::string group;
        std::vector<std::string> offered;
    } cases[] = {
        {"the stored group has no letter", years + animals, "Jahre", {"Tiere"}},
        {"all groups over it", years + animals + signs, all, {"Tiere"}},
        {"a random group over it", signs + years + animals + years, random, {"Tiere"}},
        {"its name again below a playable group", years + animals + years, "Tiere", {"Tiere"}},
        {"every group without a letter", years + signs, "Jahre", {}},
        {"all groups over nothing", years + signs, all, {}},
        {"a random group over nothing", signs + years, random, {}},
        {"every term too wide", tooWide, "Lang", {}},
        {"too wide and without a letter, all groups", tooWide + years, all, {}},
        {"a plain list is one group named after its file", "Hund\r\n1989\r\nKatze\r\n", "Jahre", {"Eigene"}},
        {"lines above the first group line stay out", "Baum\r\n" + animals, "Tiere", {"Tiere"}},
        {"a group named again in other capitals is one", "[tiere]\r\nKatze\r\n" + years + animals, "Tiere",
         {"tiere"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameDriver driver;
        startWith(driver, c.file, c.group);
        ASSERT_TRUE(driver.settle());
        ASSERT_EQ(driver.screen().id, ScreenId::MainMenu);
        EXPECT_EQ(driver.game().session.files.words.groups, c.offered);
        driver.clickWidget(0);
        if (c.offered.empty()) {
            // "Spiel Starten" refuses: no game, no box, and the menu goes on working.
            driver.frames(60);
            EXPECT_EQ(driver.screen().id, ScreenId::MainMenu);
            EXPECT_FALSE(boxShown(driver));
            leaveForTheOptions(driver);
            continue;
        }
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Play; }));
        ASSERT_TRUE(driver.settle());
        for (int word = 0; word < wordsPlayed; ++word) {
            ASSERT_TRUE(driver.runUntil(
                [&] { return wordToGuess(driver); }, 300))
                << "word " << word << ": " << stateOf(driver).word;
            driver.frames(10);  // a box that opens by itself would open now
            ASSERT_TRUE(wordToGuess(driver)) << stateOf(driver).word;
            EXPECT_TRUE(stateOf(driver).word == "HUND" || stateOf(driver).word == "KATZE") << stateOf(driver).word;
            testing::playWordByKeys(driver, true);
            ASSERT_EQ(stateOf(driver).won, Latch::Held);
            ASSERT_TRUE(driver.runUntil([&] { return testing::dialogHome(driver); }, 300));
            driver.clickDialogButton();
        }
        ASSERT_TRUE(driver.runUntil([&] { return wordToGuess(driver); }, 300));
        driver.clickWidget(backWidget);
        ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::MainMenu; }, 300));
        leaveForTheOptions(driver);
    }
}

}  // namespace
}  // namespace noosle
