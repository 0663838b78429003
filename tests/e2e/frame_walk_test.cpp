// Whole sessions walked frame by frame with a fixed seed: the page and the game of every frame are compared
// with the walk recorded before. A change meant to leave the game as it plays (a move of code between floors,
// deciding apart from drawing) keeps every frame; one that changes a look on purpose records the walks anew
// (NOOSLE_UPDATE_GOLDENS=1).
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_session.h"

namespace noosle {
namespace {

using testing::GameSession;

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t prime = 1099511628211u;
    return (hash ^ value) * prime;
}

std::uint64_t mixText(std::uint64_t hash, const std::string& text) {
    for (const char c : text) {
        hash = mix(hash, static_cast<unsigned char>(c));
    }
    return mix(hash, 0xFF);
}

// What a frame showed, and where the game stood after it.
std::string frameLine(testing::FrameDriver& driver) {
    constexpr std::uint64_t offset = 14695981039346656037u;
    std::uint64_t page = offset;
    const Image shown = driver.capture();
    for (const Colour pixel : shown.pixels) {
        page = mix(page, pixel);
    }
    const auto& game = testing::stateOf(driver);
    std::uint64_t state = mix(offset, static_cast<std::uint64_t>(driver.screen().id));
    state = mixText(state, game.word);
    state = mixText(state, game.guessed);
    state = mix(state, static_cast<std::uint64_t>(game.stage));
    state = mix(state, static_cast<std::uint64_t>(game.score + 1000));
    state = mix(state, static_cast<std::uint64_t>(game.timeUp));
    state = mixText(state, game.playerName);
    std::ostringstream line;
    line << std::hex << page << ' ' << state;
    return line.str();
}

// A player at random: clicks on the screen's buttons and letters, letters typed, a press held while the
// clock runs, the pointer wandering off, Tab and Enter. Escape and clicks on "Beenden" are left out; a
// quit reached by Tab and Enter starts the game again.
class Walker {
public:
    Walker(testing::FrameDriver& player, unsigned seed) : driver(player), random(seed) {}

    // One step of the player; the frames it ran are appended to the lines.
    void step(std::vector<std::string>& lines) {
        // Off the play screen the player mostly heads back into a game.
        const int dice = onPlay() ? pick(100) : (pick(3) == 0 ? 0 : 76 + pick(24));
        if (dice < 22) {
            clickWidget(lines);
        } else if (dice < 44 && onPlay()) {
            const LetterButton& b = driver.board()[static_cast<std::size_t>(pick(letterCount))];
            clickAt(b.x + 14, b.y + 14, lines);
        } else if (dice < 54 && !driver.screen().dialogWidgets.empty() && onPlay()) {
            const Widget& w = driver.screen().dialogWidgets[0];
            clickAt(w.x + 75, w.y + 14, lines);
        } else if (dice < 70 && onPlay()) {
            const std::string& word = testing::stateOf(driver).word;
            const char c = pick(2) == 0 && !word.empty() ? word[static_cast<std::size_t>(pick(static_cast<int>(word.size())))]
                                                         : static_cast<char>('a' + pick(26));
            driver.key(typedKey(lowerLetter(c)));
        } else if (dice < 76) {
            driver.key(pressedKey(pick(2) == 0 ? Key::Enter : Key::Tab));
        } else if (dice < 84) {
            driver.pointAt(pick(640), pick(480));
            driver.press();
            frame(lines);
            driver.backend().advanceClock(pick(3));
            frame(lines);
            driver.pointAt(pick(640), pick(480));
            driver.release();
        } else if (dice < 92) {
            driver.backend().advanceClock(1.0 + pick(3));
        } else {
            driver.pointAt(pick(700) - 30, pick(540) - 30);
        }
        frame(lines);
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool onPlay() { return driver.screen().id == ScreenId::Play; }
    void frame(std::vector<std::string>& lines) {
        driver.frame();
        lines.push_back(frameLine(driver));
    }
    void clickAt(int x, int y, std::vector<std::string>& lines) {
        driver.pointAt(x, y);
        driver.press();
        frame(lines);
        driver.release();
        frame(lines);
    }
    // Mostly into games and through them: "Spiel Starten" (now and then the highscore screen), the jokers
    // (now and then "Zurück"), and the way back from any other screen.
    void clickWidget(std::vector<std::string>& lines) {
        const int count = widgetCount(driver.screen().menuWidgets);
        if (count < 1) {
            return;
        }
        int i = count - 1;
        if (driver.screen().id == ScreenId::MainMenu) {
            i = pick(4) == 0 ? 3 : 0;
        } else if (onPlay()) {
            i = pick(15) == 0 ? 0 : 1 + pick(2);
        }
        const Widget& w = driver.screen().menuWidgets[static_cast<std::size_t>(std::min(i, count - 1))];
        clickAt(w.x + 75, w.y + 14, lines);
    }

    testing::FrameDriver& driver;
    std::mt19937 random;
};

std::string walkFile(const std::string& name) { return std::string(NOOSLE_SOURCE_DIR) + "/tests/golden/walks/" + name + ".txt"; }

struct Walk {
    const char* name;
    int mode;
    unsigned seed;
};

class FrameWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(FrameWalk, EveryFrameShowsWhatItShowedWhenTheWalkWasRecorded) {
    constexpr int steps = 450;
    const Walk walk = GetParam();
    GameSession game(walk.mode, "Hund\r\nKatze\r\nMaus\r\nEsel\r\nIgel\r\nLuchs\r\nOtter\r\nBiber\r\n",
                     testing::rankedTable);
    Walker walker(game.driver, walk.seed);
    std::vector<std::string> lines;
    for (int i = 0; i < steps; ++i) {
        walker.step(lines);
        if (game.driver.ended()) {
            // Enter on a focused "Beenden" and "Ja": the player starts the game again.
            game.driver.shutDownNow();
            game.driver.restart();
        }
    }
    const std::string path = walkFile(walk.name);
    if (std::getenv("NOOSLE_UPDATE_GOLDENS") != nullptr) {
        std::ofstream out(path);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
        GTEST_SKIP() << "recorded " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "no walk recorded at " << path;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) {
        recorded.push_back(line);
    }
    ASSERT_EQ(lines.size(), recorded.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i], recorded[i]) << "frame " << i << " of the walk differs (page hash, game hash)";
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, FrameWalk,
                         ::testing::Values(Walk{"just_for_fun", 1, 1u}, Walk{"deathmatch", 2, 2u},
                                           Walk{"timed_30", 3, 3u}, Walk{"timed_90", 4, 4u}),
                         [](const ::testing::TestParamInfo<Walk>& walk) { return std::string(walk.param.name); });

}  // namespace
}  // namespace noosle
