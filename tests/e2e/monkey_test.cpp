// A monkey plays the whole program at random: clicks, long presses held while keys are typed and the clock
// runs, releases somewhere else, Escape and fresh starts. After every frame it checks what must always hold.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "draw/frame_state.h"
#include "e2e/game_session.h"
#include "e2e/program_checks.h"
#include "files/settings.h"
#include "rules/game.h"
#include "screens/letter_board.h"
#include "screens/play_rules.h"
#include "support/frame_driver.h"
#include "widgets/dialog.h"
#include "widgets/menu.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

using testing::FrameDriver;
using testing::stateOf;

// The highest stage checkScreen accepts on the play screen; 0 and 11 themselves are both allowed.
constexpr int fullGallowsStage = 11;

// The game's value, as far as the player could change it.
struct Record {
    std::string word;
    std::string guessed;
    int score = 0;
    int wordPoints = 0;  // what the word stands at by the game's own count
    int stage = 0;
    std::string jokersUsed;
    std::string lettersOut;  // one character per button: 1 while it can be chosen
    // Compares all the fields, so checkOverRound can hold a whole record against another in one
    // check. A field added above joins that check by itself.
    bool operator==(const Record&) const = default;
};

// Copies the values out of the game rather than keeping references, because the same record is
// compared after the next frame has changed the game.
Record recordNow(FrameDriver& driver) {
    const Game& game = stateOf(driver);
    // The initialisers follow the order of the fields in Record; the two empty ones at the end are
    // filled in below. Reordering the struct means reordering this line.
    Record r{game.word, game.guessed, game.score, wordScore(game), game.stage, {}, {}};
    // Two characters, the letter joker first: "10" means that only the letter joker is spent.
    r.jokersUsed = std::string(game.letterJokerSpent ? "1" : "0") + (game.exclusionJokerSpent ? "1" : "0");
    for (int i = 0; i < letterCount; ++i) {
        r.lettersOut += testing::available(driver, static_cast<std::size_t>(i)) != 0 ? '1' : '0';
    }
    return r;
}

// What one frame looked like from outside, before and after.
struct View {
    ScreenId screen = ScreenId::None;
    bool onPlay = false;
    bool over = false;
    Latch won = Latch::Open;
    bool timeUp = false;
    int leaving = 0;
    std::optional<int> choice;
    std::optional<int> dialog;
    Record record;
    std::string settingsText;
};

// Taken once before and once after a frame. The record is filled on other screens too, so the
// checks that compare it ask for onPlay first.
View viewNow(FrameDriver& driver) {
    View v;
    v.screen = driver.screen().id;
    v.onPlay = driver.screen().id == ScreenId::Play;
    // False away from the play screen whatever the game holds. Leaving that screen after a
    // finished word therefore also counts as a change of over in frame().
    v.over = v.onPlay && roundOver(stateOf(driver));
    v.won = stateOf(driver).won;
    v.timeUp = stateOf(driver).timeUp;
    v.leaving = driver.screen().leaving;
    v.choice = driver.screen().menuChoice;
    v.dialog = driver.screen().dialog.choice;
    v.record = recordNow(driver);
    v.settingsText = formatSettings(driver.files().settings);
    return v;
}

class Monkey {
public:
    Monkey(FrameDriver& frames, unsigned seed) : driver(frames), random(seed) {}

    // One random action, then at least one frame. A branch whose condition fails hands its share
    // on: away from the play screen the dice 22 to 55 all end in holdLong and 56 to 81 in
    // typeSomething. On it, 22 to 31 click a letter, and 32 to 39 click the dialog if it has a
    // widget.
    void step() {
        const int dice = pick(100);
        if (dice < 22) {
            clickMenu();
        } else if (dice < 32 && onPlay()) {
            clickLetter();
        } else if (dice < 40 && widgetCount(driver.screen().dialogWidgets) > 0 && onPlay()) {
            const Widget& w = driver.screen().dialogWidgets[0];
            clickAt(w.x + 75, w.y + 14);
        } else if (dice < 56) {
            holdLong();
        } else if (dice < 68 && onPlay()) {
            typeWordLetter();
        } else if (dice < 82) {
            typeSomething();
        } else if (dice < 85) {
            driver.pointOutside();
        } else if (dice < 90) {
            driver.backend().advanceClock(pick(40));
        } else {
            // Zero to three idle frames, besides the one that follows for every action.
            for (int i = pick(4); i > 0 && !driver.ended(); --i) {
                frame();
            }
        }
        // Also the frame in which a release from holdLong is handled, since holdLong returns
        // without running one after it.
        frame();
        if (driver.ended()) {
            // An ASSERT leaves only the function it stands in, so a failure here skips the
            // restart; the loop of the test then stops at HasFailure.
            ASSERT_EQ(driver.shutDownNow(), 0);
            driver.restart();
            held = false;
            // A fresh start counts as a new screen, so a press made before it no longer belongs to
            // the current one.
            ++screenEpoch;
            ++restarts;
        }
        ASSERT_TRUE(testing::filesWhole(driver.folder()));
    }

    int restarts = 0;
    int framesRun = 0;
    int wordsEnded = 0;
    int staleReleases = 0;

private:
    // A number from 0 to n - 1. n must be at least 1, which is why callers look at the widget
    // count or for an empty word first. The engine's sequence follows from the seed, but the
    // standard leaves the distribution's method open, so another library may play a seed
    // differently.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool onPlay() { return driver.screen().id == ScreenId::Play; }

    // Notes the word and screen the press was made in; frame() compares these with the current
    // ones when the release comes.
    void press() {
        driver.press();
        held = true;
        pressRoundEpoch = roundEpoch;
        pressScreenEpoch = screenEpoch;
    }
    void release() {
        // Read before held is cleared. The next frame() that runs uses the flag up, so one release
        // is judged in one frame only.
        releasing = held;
        driver.release();
        held = false;
    }
    // A frame between press and release lets the program see the button down before it comes up;
    // the second frame handles the release.
    void clickAt(int x, int y) {
        driver.pointAt(x, y);
        press();
        frame();
        release();
        frame();
    }
    void clickMenu() {
        const int count = widgetCount(driver.screen().menuWidgets);
        if (count < 1) {
            return;
        }
        // "Spiel Starten" more often than the rest, so that many games are played.
        const int i = driver.screen().id == ScreenId::MainMenu && pick(2) == 0 ? 0 : pick(count);
        const Widget& w = driver.screen().menuWidgets[static_cast<std::size_t>(i)];
        clickAt(w.x + 75, w.y + 14);
    }
    // Picks among all the buttons, also those already taken, so refused clicks are played as well.
    void clickLetter() {
        const LetterButton& b = driver.board()[static_cast<std::size_t>(pick(letterCount))];
        clickAt(b.x + 14, b.y + 14);
    }
    // A spot where something can be pressed, or anywhere on or beside the page.
    void pointSomewhere() {
        // Kind 3, and any kind whose target is not there at the moment, falls through to a random
        // spot.
        const int kind = pick(4);
        if (kind == 0 && widgetCount(driver.screen().menuWidgets) > 0) {
            const Widget& w = driver.screen().menuWidgets[static_cast<std::size_t>(pick(widgetCount(driver.screen().menuWidgets)))];
            driver.pointAt(w.x + 75, w.y + 14);
        } else if (kind == 1 && onPlay()) {
            const LetterButton& b = driver.board()[static_cast<std::size_t>(pick(letterCount))];
            driver.pointAt(b.x + 14, b.y + 14);
        } else if (kind == 2 && widgetCount(driver.screen().dialogWidgets) > 0) {
            driver.pointAt(driver.screen().dialogWidgets[0].homeX + 75, driver.screen().dialogWidgets[0].homeY + 14);
        } else {
            // x runs from -30 to 669 and y from -30 to 509, so negative positions come up too.
            driver.pointAt(pick(700) - 30, pick(540) - 30);
        }
    }
    // A press held across many frames while keys are typed and the clock runs, then released somewhere.
    void holdLong() {
        pointSomewhere();
        press();
        frame();
        // Holds for 5 to 20 further frames, fewer if the program ends meanwhile. Of ten frames, on
        // average four get a key, three a clock step and one a pointer move; two just pass.
        for (int i = 5 + pick(16); i > 0 && !driver.ended(); --i) {
            const int what = pick(10);
            if (what < 4) {
                // One key in three comes from the word itself, so that a word can be solved while
                // the button is down and the release becomes stale.
                typeKey(pick(3) == 0 ? wordLetter() : static_cast<char>('a' + pick(26)));
            } else if (what < 7) {
                driver.backend().advanceClock(pick(4));
            } else if (what == 7) {
                pointSomewhere();
            }
            frame();
        }
        // One release in three happens where the pointer already is, the others after a new choice
        // of spot.
        if (pick(3) != 0) {
            pointSomewhere();
        }
        release();
    }
    char wordLetter() {
        const std::string& word = stateOf(driver).word;
        // Without a word there is nothing to pick from, and pick(0) would be an invalid range; any
        // letter does then.
        return word.empty() ? 'e' : lowerLetter(word[static_cast<std::size_t>(pick(static_cast<int>(word.size())))]);
    }
    void typeKey(char c) { driver.key(typedKey(c)); }
    void typeWordLetter() {
        for (int i = 1 + pick(4); i > 0 && !driver.ended(); --i) {
            // Three keys in four are letters of the word, which gets words solved far more often
            // than blind typing would.
            typeKey(pick(4) == 0 ? static_cast<char>('a' + pick(26)) : wordLetter());
            frame();
        }
    }
    // The kinds 0 to 5 are the rare keys, one in 24 each; the remaining 18 in 24 are plain letters
    // in either case.
    void typeSomething() {
        const int kind = pick(24);
        if (kind == 0) {
            driver.key(pressedKey(Key::Escape));
        } else if (kind == 1) {
            // Any byte value, so characters that are no letters reach the game; checkScreen then
            // makes sure that none lands among the guesses.
            driver.key(typedKey(static_cast<char>(pick(256))));
        } else if (kind == 2) {
            driver.key(pressedKey(Key::Enter));
        } else if (kind == 3) {
            driver.key(pressedKey(Key::Backspace));
        } else if (kind == 4) {
            driver.key(pressedKey(static_cast<Key>(pick(static_cast<int>(Key::Close) + 1))));
        } else if (kind == 5) {
            driver.key(pick(2) == 0 ? pressedKey(Key::Tab) : typedKey(' '));
        } else {
            typeKey(static_cast<char>((pick(2) ? 'a' : 'A') + pick(26)));
        }
    }

    // One frame, and every check that holds for it.
    void frame() {
        if (driver.ended()) {
            return;
        }
        // Asked before the frame, which may take the key. A key handled together with a stale
        // release may rightly change the game, so such a frame is not judged by checkNothingActed.
        const bool keyed = driver.backend().keyWaiting();
        // Example: a press is made at roundEpoch 4, a typed letter solves the word during the hold
        // and the count goes to 5; the release then finds 4 against 5 and is stale.
        const bool stale = releasing && (pressRoundEpoch != roundEpoch || pressScreenEpoch != screenEpoch);
        releasing = false;
        const View before = viewNow(driver);
        driver.frame();
        ++framesRun;
        if (driver.ended()) {
            return;
        }
        const View after = viewNow(driver);
        checkScreen();
        checkPoints(before, after);
        checkOverRound(before, after);
        if (stale && !keyed) {
            ++staleReleases;
            checkNothingActed(before, after);
        }
        // The counts move after the checks, so a change made by the release's own frame does not
        // turn that release into a stale one.
        if (after.screen != before.screen) {
            ++screenEpoch;
        }
        // Changes when a word ends and again when the next one begins: one finished word raises
        // roundEpoch by two but wordsEnded by one.
        if (after.over != before.over) {
            ++roundEpoch;
            wordsEnded += after.over ? 1 : 0;
        }
    }

    void checkScreen() {
        ASSERT_NE(driver.screen().id, ScreenId::None);
        ASSERT_GE(widgetCount(driver.screen().menuWidgets), 0);
        if (driver.screen().id != ScreenId::Play) {
            return;
        }
        ASSERT_GE(stateOf(driver).stage, 0);
        ASSERT_LE(stateOf(driver).stage, fullGallowsStage);
        ASSERT_FALSE(stateOf(driver).word.empty());
        for (const char g : stateOf(driver).guessed) {
            ASSERT_TRUE(lowerLetter(g) >= 'a' && lowerLetter(g) <= 'z') << stateOf(driver).guessed;
        }
        // A word that is over holds no press: the letters and the buttons refuse them, and the end dropped any.
        if (roundOver(stateOf(driver))) {
            for (int i = 0; i < letterCount; ++i) {
                ASSERT_EQ(driver.board()[static_cast<std::size_t>(i)].pressed, 0) << "letter " << i;
            }
            for (int i = 0; i < widgetCount(driver.screen().menuWidgets); ++i) {
                ASSERT_EQ(driver.screen().menuWidgets[static_cast<std::size_t>(i)].pressed, 0) << "widget " << i;
            }
        }
    }

    // The score moves only when a word is solved, by the word's points; a new game starts it at 0.
    static void checkPoints(const View& before, const View& after) {
        // Entering or leaving the play screen is skipped, since the two records then need not
        // belong to one running game.
        if (!before.onPlay || !after.onPlay) {
            return;
        }
        // The frame in which won leaves Open is the one that pays: with 40 before and a word worth
        // 7, the score after it must be 47.
        if (before.won == Latch::Open && after.won != Latch::Open) {
            EXPECT_EQ(after.record.score - before.record.score, after.record.wordPoints)
                << after.record.word << " guessed " << after.record.guessed;
        } else if (after.record.score != before.record.score) {
            EXPECT_EQ(after.record.score, 0) << "the score changed without a solved word";
            EXPECT_TRUE(after.record.guessed.empty());
        }
    }

    // While a word is over nothing of the game changes, but the gallows running on after the time.
    static void checkOverRound(const View& before, const View& after) {
        if (!before.over || !after.over) {
            return;
        }
        Record expected = before.record;
        // Once the time is up the stage may grow but not shrink: 4 to 6 passes, 6 to 4 fails.
        // Without timeUp the old stage stays expected.
        if (after.timeUp && after.record.stage >= before.record.stage) {
            expected.stage = after.record.stage;
        }
        EXPECT_EQ(after.record, expected) << "the record changed while the word was over: " << before.record.word
                                          << " guessed " << before.record.guessed << " -> " << after.record.guessed;
    }

    // A release whose press belonged to an earlier word or screen chooses nothing.
    static void checkNothingActed(const View& before, const View& after) {
        // A screen that was already leaving, or a dialog already answered, may still finish its
        // change in this frame; that was decided before the release.
        if (before.screen != after.screen && before.leaving == 0 && !before.dialog) {
            ADD_FAILURE() << "a stale release changed the screen from " << static_cast<int>(before.screen);
        }
        if (before.onPlay && after.onPlay) {
            EXPECT_EQ(after.record.guessed, before.record.guessed) << "a stale release chose a letter";
            EXPECT_EQ(after.record.lettersOut, before.record.lettersOut) << "a stale release took a letter";
            EXPECT_EQ(after.record.jokersUsed, before.record.jokersUsed) << "a stale release used a joker";
        }
        EXPECT_FALSE(before.leaving == 0 && after.leaving == 1 && !before.dialog)
            << "a stale release left the screen";
        // A choice that stood before the frame may stay; only a new or different one counts
        // against the release.
        EXPECT_FALSE(after.choice && after.choice != before.choice) << "a stale release chose widget "
                                                                    << after.choice.value_or(-1);
        EXPECT_FALSE(!before.dialog && after.dialog) << "a stale release clicked the message box";
        EXPECT_EQ(after.settingsText, before.settingsText) << "a stale release changed a setting";
    }

    // A reference, so the driver must outlive the monkey; the test creates it first.
    FrameDriver& driver;
    std::mt19937 random;
    bool held = false;
    bool releasing = false;
    int roundEpoch = 0;
    int screenEpoch = 0;
    int pressRoundEpoch = 0;
    int pressScreenEpoch = 0;
};

class MonkeyRun : public ::testing::TestWithParam<unsigned> {};

TEST_P(MonkeyRun, ThousandsOfRandomStepsKeepEveryRuleAndWholeFiles) {
    constexpr int steps = 2500;
    FrameDriver driver;
    testing::FakeDialogPath dialog(driver.folder().path(), driver.folder().file("Begriffe/Begriffe.txt"));
    driver.start();
    Monkey monkey(driver, GetParam());
    // Stops at the first step that fails, so the log is not buried under later failures that
    // follow from it.
    for (int i = 0; i < steps && !HasFailure(); ++i) {
        monkey.step();
    }
    // The run went where the checks bite: through words ending, fresh starts and releases of stale presses.
    EXPECT_GT(monkey.framesRun, steps);
    EXPECT_GT(monkey.wordsEnded, 10);
    EXPECT_GT(monkey.staleReleases, 5);
    RecordProperty("frames", monkey.framesRun);
    RecordProperty("words", monkey.wordsEnded);
    RecordProperty("staleReleases", monkey.staleReleases);
    RecordProperty("restarts", monkey.restarts);
}

// Each seed becomes a test of its own, so a failure names the seed to run again.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(20261216u, 7u, 424242u, 90210u));

}  // namespace
}  // namespace noosle
