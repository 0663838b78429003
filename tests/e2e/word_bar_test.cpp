// Every term the word file's reader accepts stands on the play screen's word bar, hidden and revealed, in
// the shipped fonts: the default list, Debian's German dictionary and long compounds full of umlauts and ß.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "draw/pictures.h"
#include "e2e/game_session.h"
#include "draw/text.h"
#include "files/game_files.h"
#include "files/word_file.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "support/frame_driver.h"

namespace noosle {
namespace {

// Where the play screen lays the bar and centres the word over it.
constexpr int barX = 30;
constexpr int barY = 100;
constexpr int wordBoxTop = 80;
constexpr int wordBoxBottom = 160;
constexpr Colour ink = 0x00FF00;
constexpr std::size_t drawnPerSource = 12;
const std::string everyLetter = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The word as the play screen shows it with the letters given guessed.
std::string shown(const std::string& word, const std::string& guessed) {
    const WordLists words{{{"Test", word}}, {"Test"}, {GroupChoice::Kind::One, 0}};
    Game game;
    apply(game, NewGame{&words, firstGameMode, 0});
    for (const char letter : guessed) {
        apply(game, GuessLetter{letter});
    }
    return game.display;
}

// Draws the word as the play screen centres it and tells whether every inked pixel lies on the bar's
// picture: within its columns, and on its opaque part in the rows it covers (its ends are rounded).
bool inkOnTheBar(const Resources& resources, const std::string& display) {
    const Image& displayImage = resources.pictures.display;
    Image& page = workPage();
    std::fill(page.pixels.begin(), page.pixels.end(), Colour{0});
    drawTextCentered(resources.fonts.bold, barX, barX + displayImage.width, wordBoxTop, wordBoxBottom, display, ink, keyColour);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.pixels[static_cast<std::size_t>(y) * page.width + x] != ink) {
                continue;
            }
            const int bx = x - barX;
            const int by = y - barY;
            if (bx < 0 || bx >= displayImage.width) {
                return false;
            }
            if (by >= 0 && by < displayImage.height &&
                displayImage.pixels[static_cast<std::size_t>(by) * displayImage.width + bx] == keyColour) {
                return false;
            }
        }
    }
    return true;
}

// Compounds from one part to far more than the bar holds, each umlaut and ß in capitals and small letters,
// as one word, with blanks and with hyphens.
std::string compounds() {
    const std::vector<std::string_view> parts = {
        "Grundstücks"_cp, "verkehrs"_cp, "genehmigungs"_cp, "zuständigkeits"_cp, "übertragungs"_cp,
        "Überführungs"_cp, "Äpfel"_cp, "Öl"_cp, "straßen"_cp, "größen"_cp, "süß"_cp, "Fußball"_cp, "ärger"_cp,
        "öffnungs"_cp, "verordnung"_cp};
    std::string file = "[Komposita]\n";
    for (std::size_t start = 0; start < parts.size(); ++start) {
        for (const std::string joint : {"", " ", "-"}) {
            std::string term;
            for (std::size_t n = 0; n < parts.size(); ++n) {
                term += (n == 0 ? std::string() : joint) + std::string(parts[(start + n) % parts.size()]);
                file += term + "\n";
            }
        }
    }
    return file + std::string("Grundstücksverkehrsgenehmigungszuständigkeitsübertragungsverordnung\n"_cp);
}

struct Source {
    std::string name;
    std::string path;
};

TEST(WordBar, EveryTermTheReaderAcceptsFitsTheBarHiddenAndRevealed) {
    testing::FrameDriver driver;
    driver.start();
    const Resources& resources = driver.game().session.resources;
    std::vector<Source> sources{{"default list", driver.folder().file("Begriffe/Begriffe.txt")}};
    const std::string generated = driver.folder().file("Begriffe/Komposita.txt");
    std::ofstream(generated, std::ios::binary) << compounds();
    sources.push_back({"compounds", generated});
    std::ifstream dictionary("/usr/share/dict/ngerman", std::ios::binary);
    if (dictionary) {
        const std::string path = driver.folder().file("Begriffe/ngerman.txt");
        std::ofstream(path, std::ios::binary) << "[W\xC3\xB6rterbuch]\n" << dictionary.rdbuf();
        sources.push_back({"wngerman", path});
    }
    ASSERT_GT(resources.pictures.display.width, 0);
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        WordLists& words = driver.files().words;
        driver.files().settings.wordFile = source.path;
        loadWordFile(driver.files(), resources.fonts);
        ASSERT_FALSE(words.words.empty());
        // The widest of each state are drawn; the ink of a narrower one lies within theirs.
        std::vector<std::pair<int, std::string>> widest;
        for (const WordEntry& entry : words.words) {
            for (const std::string& guessed : {std::string{}, everyLetter}) {
                const std::string display = shown(entry.word, guessed);
                widest.emplace_back(textWidth(resources.fonts.bold, display), display);
            }
            if (widest.size() > 4 * drawnPerSource) {
                std::sort(widest.rbegin(), widest.rend());
                widest.resize(drawnPerSource);
            }
        }
        std::sort(widest.rbegin(), widest.rend());
        widest.resize(std::min(widest.size(), drawnPerSource));
        for (const auto& [width, display] : widest) {
            EXPECT_TRUE(inkOnTheBar(resources, display)) << display << " (" << width << " px)";
        }
    }
    EXPECT_EQ(sources.size(), 3u) << "wngerman is not installed (scripts/install-deps.sh test installs it)";
}

// The reader leaves out only what the bar cannot hold: the long compounds that still fit stay in the game,
// and the one that ran over both ends of the bar is gone.
TEST(WordBar, CompoundsThatFitStayAndTheOneThatRanOverIsGone) {
    testing::FrameDriver driver;
    driver.start();
    const std::string path = driver.folder().file("Begriffe/Komposita.txt");
    std::ofstream(path, std::ios::binary) << compounds();
    WordLists& words = driver.files().words;
    driver.files().settings.wordFile = path;
    loadWordFile(driver.files(), driver.game().session.resources.fonts);
    int drawnOnTheBar = 0;
    bool overlong = false;
    for (const WordEntry& entry : words.words) {
        const std::string& word = entry.word;
        drawnOnTheBar +=
            word.size() > 40 && inkOnTheBar(driver.game().session.resources, shown(word, everyLetter)) ? 1 : 0;
        overlong = overlong || word == "GRUNDSTUECKSVERKEHRSGENEHMIGUNGSZUSTAENDIGKEITSUEBERTRAGUNGSVERORDNUNG";
    }
    EXPECT_GT(drawnOnTheBar, 10);
    EXPECT_FALSE(overlong);
}

// The default list is measured as it is shown, in capitals: none of its terms is too wide for the bar.
TEST(WordBar, TheReaderKeepsEveryTermOfTheDefaultList) {
    testing::FrameDriver driver;
    driver.start();
    std::ifstream in(driver.folder().file("Begriffe/Begriffe.txt"), std::ios::binary);
    std::size_t terms = 0;
    for (std::string line; std::getline(in, line);) {
        const std::size_t end = line.find_last_not_of(" \r");
        terms += end != std::string::npos && !(line.front() == '[' && line[end] == ']') ? 1 : 0;
    }
    ASSERT_GT(terms, 1000u);
    EXPECT_EQ(driver.files().words.words.size(), terms);
}

// A term read with small accented letters stands in the word bar exactly as the same term written in
// capitals: hidden, partly guessed and with its umlauts spelt out.
TEST(WordBar, AccentedLettersShowAsCapitalsAmongCapitals) {
    const struct {
        std::string_view small;
        std::string_view capitals;
        std::string guessed;
    } cases[] = {
        {"Café au lait"_cp, "CAFÉ AU LAIT"_cp, "cafe"},
        {"crème"_cp, "CRÈME"_cp, ""},
        {"Señor Smørrebrød"_cp, "SEÑOR SMØRREBRØD"_cp, "sr"},
        {"sœur Šárka Žižkov"_cp, "SŒUR ŠÁRKA ŽIŽKOV"_cp, "k"},
        {"L'Haÿ-les-Roses"_cp, "L'HAŸ-LES-ROSES"_cp, "l"},
        {"Crème brûlée à la Müller"_cp, "CRÈME BRÛLÉE À LA MUELLER"_cp, "e"},
    };
    const auto playScreen = [](std::string_view term, const std::string& guessed) {
        testing::GameSession game(1, std::string(term) + "\r\n");
        game.driver.screen().panels.still = true;
        game.startFromMenu();
        for (const char c : guessed) {
            game.typeLetter(c);
        }
        game.driver.pointAt(630, 470);
        game.driver.frames(60);
        return game.driver.capture();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.capitals));
        const Image read = playScreen(c.small, c.guessed);
        const Image written = playScreen(c.capitals, c.guessed);
        EXPECT_TRUE(read.pixels == written.pixels);
    }
}

}  // namespace
}  // namespace noosle
