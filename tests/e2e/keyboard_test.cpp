// Playing without a mouse: Tab, Shift+Tab and the arrows walk a focus over the widgets, Enter and Space
// press the focused one, with the pointer out of the window all along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_session.h"
#include "files/settings.h"
#include "platform/encoding.h"
#include "platform/player_texts.h"
#include "screens/play_rules.h"
#include "screens/round_end_dialog.h"
#include "support/recording_media.h"
#include "widgets/focus.h"
#include "widgets/menu.h"

namespace noosle {
namespace {

using testing::GameSession;
using testing::RecordingMedia;
using testing::scoreFile;
using testing::scoreLine;

constexpr KeyPress space = typedKey(' ');
// The captions the focus walks over, as the page shows them.
std::string shown(Text key) { return std::string(shownText(key)); }
const std::string back = shown(Text::buttonBack);
const std::string startGame = shown(Text::buttonStartGame);
const std::string options = shown(Text::buttonOptions);
const std::string credits = shown(Text::buttonCredits);
const std::string highscore = shown(Text::buttonHighscore);
const std::string quit = shown(Text::buttonQuit);
const std::string letterJoker = shown(Text::buttonLetterJoker);
const std::string exclusionJoker = shown(Text::buttonExclusionJoker);

std::string focusedCaption(GameSession& game) {
    const FocusTarget& focused = game.driver.game().session.focus.target;
    const auto i = static_cast<std::size_t>(focused.index);
    switch (focused.group) {
    case FocusGroup::Menu: return game.driver.screen().menuWidgets.at(i).caption;
    case FocusGroup::Letters: return game.driver.board().at(i).caption;
    case FocusGroup::Dialog: return game.driver.screen().dialogWidgets.at(i).caption;
    case FocusGroup::None: break;
    }
    return "(none)";
}

// One key in its own frame, then the caption of the focused widget.
std::string after(GameSession& game, KeyPress key) {
    game.driver.key(key);
    game.driver.frame();
    return focusedCaption(game);
}

std::vector<std::string> walk(GameSession& game, KeyPress key, int steps) {
    std::vector<std::string> captions;
    for (int i = 0; i < steps; ++i) {
        captions.push_back(after(game, key));
    }
    return captions;
}

// Where the last page shows the colour inside the rectangle: the hover colour of a lit caption, or the focus
// frame's colour.
std::vector<int> pixelsOf(const GameSession& game, Colour colour, int x1, int y1, int x2, int y2) {
    const Image page = game.driver.capture();
    std::vector<int> found;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if ((page.at(x, y) & rgbMask) == colour) {
                found.push_back(y * pageWidth + x);
            }
        }
    }
    return found;
}
std::vector<int> litPixels(const GameSession& game, int x1, int y1, int x2, int y2) {
    return pixelsOf(game, hoverColour, x1, y1, x2, y2);
}
// The focus frame lies just outside a button's picture.
std::size_t framePixels(const GameSession& game, int x, int y, int width, int height) {
    return pixelsOf(game, focusFrameColour, x - 4, y - 4, x + width + 3, y + height + 3).size();
}

class Keyboard : public ::testing::Test {
protected:
    void start(int mode, const std::string& words = "Ab\r\n", const std::string& scores = "") {
        game.reset();
        game = std::make_unique<GameSession>(mode, words, scores);
        game->driver.pointOutside();
        ASSERT_TRUE(game->driver.settle());
    }
    void focusOn(const std::string& caption) {
        for (int i = 0; i < 40 && focusedCaption(*game) != caption; ++i) {
            after(*game, pressedKey(Key::Tab));
        }
        ASSERT_EQ(focusedCaption(*game), caption);
    }
    // Tab to the widget with the caption and press it with the key.
    void pressByCaption(const std::string& caption, KeyPress key = testing::enter) {
        focusOn(caption);
        game->driver.key(key);
        game->driver.frame();
    }
    std::unique_ptr<GameSession> game;
};

TEST_F(Keyboard, TabAndArrowsWalkTheMainMenuInReadingOrderRoundTheEnds) {
    start(2);
    EXPECT_EQ(game->driver.game().session.focus.target.group, FocusGroup::None);
    game->driver.key(testing::enter);  // nothing is focused yet: Enter does nothing
    game->driver.frames(30);
    EXPECT_EQ(game->driver.screen().id, ScreenId::MainMenu);
    EXPECT_EQ(focusedCaption(*game), "(none)");

    const std::vector<std::string> forward = {startGame, options, credits, highscore, quit,
                                              startGame};
    EXPECT_EQ(walk(*game, pressedKey(Key::Tab), 6), forward);
    EXPECT_EQ(after(*game, pressedKey(Key::BackTab)), quit);
    EXPECT_EQ(after(*game, pressedKey(Key::Up)), highscore);
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), credits);
    EXPECT_EQ(after(*game, pressedKey(Key::Down)), highscore);
    EXPECT_EQ(after(*game, pressedKey(Key::Right)), quit);
}

TEST_F(Keyboard, TheFirstKeyFocusesTheFirstActiveWidget) {
    struct Case {
        int mode;
        std::string words;
        KeyPress key;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // "Highscore" refuses clicks in Just For Fun, so the focus passes it by.
        {1, "Ab\r\n", pressedKey(Key::Tab), {startGame, options, credits, quit, startGame}},
        // Without a group "Spiel Starten" is inactive; Shift+Tab as the first key also starts at the top.
        {2, "", pressedKey(Key::BackTab), {options, quit, highscore, credits, options}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start(c.mode, c.words);
        EXPECT_EQ(walk(*game, c.key, 5), c.expected);
    }
}

TEST_F(Keyboard, ANewScreenStartsUnfocusedAndOrdersItsWidgetsAsTheyStand) {
    start(2);
    pressByCaption(options);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::OptionsMenu; }, 200));
    ASSERT_TRUE(game->driver.settle());
    EXPECT_EQ(game->driver.game().session.focus.target.group, FocusGroup::None);
    const std::vector<std::string> optionButtons = {shown(Text::buttonSound), shown(Text::buttonGraphics),
                                              shown(Text::buttonWordFile), shown(Text::buttonGameMode),
                                              shown(Text::buttonSave), back};
    EXPECT_EQ(walk(*game, pressedKey(Key::Tab), 6), optionButtons);
}

TEST_F(Keyboard, ThePlayScreenWalksTheBoardThenTheJokersAndSkipsUsedLetters) {
    start(1, "Abc\r\n");
    game->startFromMenu();
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), "A");
    EXPECT_EQ(after(*game, pressedKey(Key::BackTab)), back);  // the last widget in reading order
    EXPECT_EQ(after(*game, pressedKey(Key::Up)), exclusionJoker);
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), letterJoker);
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), "Z");
    // On the board the arrows move in space: along the row and round its end, up and down to the nearest
    // letter of the next row, round the board's edges; Tab keeps reading order.
    EXPECT_EQ(after(*game, pressedKey(Key::Right)), "V");
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), "Z");
    EXPECT_EQ(after(*game, pressedKey(Key::Up)), "S");
    EXPECT_EQ(after(*game, pressedKey(Key::Down)), "Z");
    EXPECT_EQ(after(*game, pressedKey(Key::Down)), "E");
    EXPECT_EQ(after(*game, pressedKey(Key::Up)), "Z");
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), letterJoker);

    game->typeLetter('b');  // letters keep choosing letters
    EXPECT_TRUE(containsLetter(game->state().guessed, 'B'));
    EXPECT_EQ(focusedCaption(*game), letterJoker);  // typing a letter leaves the focus alone
    for (int i = 0; i < 3; ++i) {
        after(*game, pressedKey(Key::Tab));
    }
    EXPECT_EQ(focusedCaption(*game), "A");
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), "C");  // B is used
    EXPECT_EQ(after(*game, pressedKey(Key::Up)), "X");
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), "W");
    EXPECT_EQ(after(*game, pressedKey(Key::Down)), "C");  // B, right above W, is used: C is nearer than A
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), "A");
}

TEST_F(Keyboard, EnterAndSpacePressLikeAClickWithItsSounds) {
    RecordingMedia media;
    media.realFiles = true;
    start(1, "Abc\r\n");
    game->driver.files().settings.effectsOn = 1;
    game->startFromMenu();
    const std::vector<std::string> clickSounds = [&] {
        media.clear();
        game->clickLetter('D');
        return media.startingWith("play ");
    }();
    ASSERT_EQ(clickSounds.size(), 3u);  // press, choice, release
    EXPECT_EQ(game->state().stage, 1);

    focusOn("E");
    for (const KeyPress& key : {testing::enter, space}) {
        SCOPED_TRACE(key == space ? "Space" : "Enter");
        media.clear();
        game->driver.key(key);
        game->driver.frame();
        EXPECT_EQ(media.startingWith("play "), clickSounds);
    }
    EXPECT_EQ(game->state().stage, 3);  // D, E and F missed: the focus went on from E to F by itself
    EXPECT_EQ(available(game->driver, 4), 0);
    EXPECT_EQ(available(game->driver, 5), 0);

    pressByCaption(letterJoker, space);
    EXPECT_TRUE(game->state().letterJokerSpent);
}

// A move that leaves the focused widget unable to act hands the focus on, in the same frame, to the next one
// that can, in reading order as Tab would; the next frame draws the focus frame there and not on the spent one.
TEST_F(Keyboard, TheFocusLeavesAWidgetThatCanNoLongerAct) {
    const struct {
        const char* move;
        std::string typedFirst;  // letters guessed by typing before
        std::string focused;     // where the focus rests when the move is made
        bool byClick;
        std::string next;
    } cases[] = {
        {"a letter by Enter", "", "D", false, "E"},
        {"a letter by Enter, the letters after it used", "efg", "D", false, "H"},
        {"the last letter by Enter", "", "Z", false, letterJoker},
        {"the letter joker by Enter", "", letterJoker, false, exclusionJoker},
        {"the exclusion joker by Enter", "", exclusionJoker, false, back},
        {"the letter joker by a click", "", letterJoker, true, exclusionJoker},
        {"a letter by a click", "", "D", true, "E"},
    };
    // The picture of the widget with the caption: where the focus frame goes round it.
    struct Box {
        int x, y, width, height;
    };
    const auto boxOf = [&](const std::string& caption) {
        for (const Widget& w : game->driver.screen().menuWidgets) {
            if (w.caption == caption) {
                return Box{w.x, w.y, 150, 28};
            }
        }
        const LetterButton& b = game->driver.board().at(static_cast<std::size_t>(caption[0] - 'A'));
        return Box{b.x, b.y, 28, 29};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        start(2, "Abc\r\n");
        game->startFromMenu();
        for (const char letter : c.typedFirst) {
            game->typeLetter(letter);
        }
        focusOn(c.focused);
        const Box spent = boxOf(c.focused);
        if (c.byClick) {
            game->driver.click(spent.x + spent.width / 2, spent.y + spent.height / 2);
        } else {
            game->driver.key(testing::enter);
            game->driver.frame();
        }
        EXPECT_EQ(focusedCaption(*game), c.next);
        game->driver.frame();
        EXPECT_EQ(framePixels(*game, spent.x, spent.y, spent.width, spent.height), 0u);
        const Box next = boxOf(c.next);
        EXPECT_GT(framePixels(*game, next.x, next.y, next.width, next.height), 100u);
    }
}

TEST_F(Keyboard, TheFocusedWidgetLooksAsItDoesUnderThePointerAndWearsTheFrame) {
    start(1, "Abc\r\n");
    const Widget& first = game->driver.screen().menuWidgets[0];
    const int x1 = first.x;
    const int y1 = first.y;
    const auto menuButton = [&] { return litPixels(*game, x1, y1, x1 + 150, y1 + 28); };
    const auto menuFrame = [&] { return framePixels(*game, x1, y1, 150, 28); };
    EXPECT_TRUE(menuButton().empty());
    game->driver.pointAt(x1 + 75, y1 + 14);
    game->driver.frame();
    const std::vector<int> hovered = menuButton();
    ASSERT_FALSE(hovered.empty());
    EXPECT_EQ(menuFrame(), 0u);  // the pointer lights, only the focus wears the frame
    game->driver.pointOutside();
    game->driver.key(pressedKey(Key::Tab));
    game->driver.frame();
    EXPECT_EQ(menuButton(), hovered);
    EXPECT_GT(menuFrame(), 300u);  // a ring round all of the button
    game->driver.key(pressedKey(Key::Tab));
    game->driver.frame();
    EXPECT_EQ(menuFrame(), 0u);  // it went along with the focus
    EXPECT_GT(framePixels(*game, game->driver.screen().menuWidgets[1].x, game->driver.screen().menuWidgets[1].y, 150, 28), 300u);
    game->driver.key(pressedKey(Key::BackTab));
    game->driver.frame();

    game->driver.key(testing::enter);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::Play; }, 200));
    ASSERT_TRUE(game->driver.settle());
    const LetterButton& a = game->driver.board()[0];
    const auto letterA = [&] { return litPixels(*game, a.x, a.y, a.x + 28, a.y + 29); };
    EXPECT_TRUE(letterA().empty());
    game->driver.pointAt(a.x + 14, a.y + 14);
    game->driver.frame();
    const std::vector<int> hoveredLetter = letterA();
    ASSERT_FALSE(hoveredLetter.empty());
    game->driver.pointOutside();
    game->driver.frame();
    EXPECT_TRUE(letterA().empty());
    EXPECT_EQ(framePixels(*game, a.x, a.y, 28, 29), 0u);
    game->driver.key(pressedKey(Key::Tab));
    game->driver.frame();
    EXPECT_EQ(letterA(), hoveredLetter);
    EXPECT_GT(framePixels(*game, a.x, a.y, 28, 29), 100u);
}

TEST_F(Keyboard, ThePointerTakesTheFocusAlongOnceTheKeyboardHasOne) {
    start(2);
    const auto over = [&](int i) {
        const Widget& w = game->driver.screen().menuWidgets[static_cast<std::size_t>(i)];
        game->driver.pointAt(w.x + 75, w.y + 14);
        game->driver.frame();
    };
    over(2);
    EXPECT_EQ(game->driver.game().session.focus.target.group, FocusGroup::None);  // hovering alone focuses nothing
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), startGame);
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), options);  // a resting pointer does not pull the focus back
    over(3);
    EXPECT_EQ(focusedCaption(*game), highscore);
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), quit);
}

TEST_F(Keyboard, EnterWaitsForTheTimeUpButtonToArrive) {
    start(3, "Abc\r\n");
    game->startFromMenu();
    game->runOutOfTime();
    game->driver.key(testing::enter);  // the gallows is still running on; the button is off the page
    game->driver.frame();
    EXPECT_EQ(game->driver.screen().dialog.choice, std::nullopt);
    ASSERT_TRUE(game->driver.runUntil(
        [&] { return game->state().stage == fullGallows && game->driver.screen().dialog.opening == 1; }, 50));
    ASSERT_TRUE(game->driver.runUntil([&] { return widgetReachable(game->driver.screen().dialogWidgets[0]); }, 30));
    // no result to enter: no name field
    EXPECT_EQ(game->driver.screen().dialogWidgets[0].caption, shown(Text::highscoreMissedButton));
    game->driver.key(testing::enter);
    game->driver.frame();
    EXPECT_EQ(game->driver.screen().dialog.choice, boxButton);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::MainMenu; }, 300));
}

// From the main menu through two words, the round-end dialogs, the highscore name and back, keys only.
TEST_F(Keyboard, AWholeDeathMatchGameWithTheKeyboardAlone) {
    start(2, "Ab\r\n", scoreFile("\"Eva\",10\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"));
    after(*game, pressedKey(Key::Down));
    game->driver.key(space);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::Play; }, 200));
    ASSERT_TRUE(game->driver.settle());

    // A by the focus and Enter, then B, where the focus went on to, by Space.
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), "A");
    game->driver.key(testing::enter);
    game->driver.frame();
    EXPECT_EQ(focusedCaption(*game), "B");
    game->driver.key(space);
    game->driver.frames(2);
    ASSERT_EQ(game->state().won, Latch::Held);
    EXPECT_EQ(game->state().score, 4);
    // the board took no input under the message box
    EXPECT_EQ(game->driver.game().session.focus.target.group, FocusGroup::None);

    // Enter presses the message box's button without a focus, once it is on the page.
    ASSERT_TRUE(game->driver.runUntil([&] { return widgetReachable(game->driver.screen().dialogWidgets[0]); }, 60));
    game->driver.key(testing::enter);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->state().won == Latch::Open; }, 200));

    // Eleven misses, each Enter on a letter not in the word, with Tab past the letters in it.
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), "A");
    for (int keys = 0; game->state().lost == Latch::Open; ++keys) {
        ASSERT_LT(keys, 60);
        const std::string letter = focusedCaption(*game);
        ASSERT_EQ(letter.size(), 1u);
        const bool miss = !containsLetter(game->state().word, letter[0]);
        game->driver.key(miss ? testing::enter : pressedKey(Key::Tab));
        game->driver.frame();
    }
    ASSERT_TRUE(game->driver.runUntil([&] { return nameEntryActive(game->driver.screen()); }, 100));

    game->driver.type("Jo Jo");  // Space is a character here
    game->driver.frames(6);
    EXPECT_EQ(game->state().playerName, "Jo Jo");
    EXPECT_EQ(after(*game, pressedKey(Key::Tab)), shown(Text::highscoreEnteredButton));
    EXPECT_EQ(game->state().playerName, "Jo Jo");  // Tab types nothing
    game->driver.key(testing::enter);
    game->driver.frame();
    EXPECT_EQ(game->driver.screen().dialog.choice, boxButton);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::Highscore; }, 300));
    EXPECT_EQ(scoreLine(game->read("data/score.dat"), 2, 2), "\"Jo Jo\",4");

    ASSERT_TRUE(game->driver.settle());
    EXPECT_EQ(after(*game, pressedKey(Key::Left)), back);
    game->driver.key(testing::enter);
    ASSERT_TRUE(game->driver.runUntil([&] { return game->driver.screen().id == ScreenId::MainMenu; }, 200));
    game->driver.key(testing::escape);  // Escape still ends the program
    EXPECT_EQ(game->driver.frame(), FrameResult::Shutdown);
}

}  // namespace
}  // namespace noosle
