#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "draw/pictures.h"
#include "e2e/game_session.h"
#include "platform/player_texts.h"
#include "screens/play_rules.h"
#include "support/recording_media.h"

namespace noosle {
namespace {

using testing::GameSession;
using testing::threeWords;


// The hyphen, and the word's own underscore too, show from the start, count for nothing and do not keep the
// word open.
TEST(Play, AWordWithCharactersWithoutButtonIsWonByItsLetters) {
    const struct {
        const char* line;
        const char* hidden;
        const char* solved;
        int points;
    } cases[] = {{"E-Mail", "_-____", "E-MAIL", 10}, {"Snake_Case", "__________", "SNAKE_CASE", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        GameSession game(1, std::string(c.line) + "\r\n");
        game.startFromMenu();
        EXPECT_EQ(game.state().display, c.hidden);
        game.solveByKeys();
        EXPECT_EQ(game.state().display, c.solved);
        EXPECT_EQ(game.state().won, Latch::Held);
        EXPECT_EQ(game.state().score, c.points);
    }
}

TEST(Play, WordsSolvedByKeyboardThenLostInJustForFun) {
    GameSession game(1, threeWords);
    game.startFromMenu();
    EXPECT_EQ(game.driver.game().session.looks.titleY(), 30);  // the title was lifted while the screen flew in
    EXPECT_EQ(game.driver.screen().menuWidgets.size(), 4u);  // no time label without a time limit
    const std::string first = game.state().word;
    game.typeLetter('x');
    EXPECT_EQ(game.state().stage, 1);
    game.solveByKeys();
    EXPECT_EQ(game.state().won, Latch::Held);
    EXPECT_EQ(game.state().score, 3);  // two letters, one miss
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::roundSolvedButton));
    game.typeLetter('q');  // the round is over: letters are not taken
    EXPECT_EQ(game.state().stage, 1);
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().word != first; }));
    EXPECT_EQ(game.state().won, Latch::Open);
    EXPECT_EQ(game.state().stage, 1);  // the gallows carries over without a time limit
    EXPECT_EQ(game.state().score, 3);
    game.driver.frames(2);
    EXPECT_EQ(game.driver.screen().menuWidgets[scoreWidget].caption, shownCount(Text::score, 3));

    game.loseByKeys();
    EXPECT_EQ(game.state().lost, Latch::Held);
    EXPECT_EQ(game.state().stage, 11);
    EXPECT_EQ(game.driver.screen().dialogWidgets[0].caption, shownText(Text::roundLostButton));
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id != ScreenId::Play; }, 100));
    EXPECT_EQ(game.driver.screen().id, ScreenId::MainMenu);
    EXPECT_EQ(game.state().score, 0);  // a fresh game state is left behind
    EXPECT_EQ(game.driver.screen().menuChoice, std::nullopt);
}

TEST(Play, WordSolvedWithTheMouseInDeathMatch) {
    GameSession game(2, threeWords);
    game.startFromMenu();
    const std::string word = game.state().word;
    game.clickLetter(word[0]);
    EXPECT_EQ(game.state().guessed, std::string(1, word[0]));
    game.clickLetter(word[1]);
    game.driver.frame();
    EXPECT_EQ(game.state().won, Latch::Held);
    EXPECT_EQ(game.state().score, 4);
    EXPECT_EQ(available(game.driver, static_cast<std::size_t>(word[0] - 'A')), 0);
}

TEST(Play, LettersAreTakenWhileTheScreenFliesIn) {
    GameSession game(1, threeWords);
    ASSERT_TRUE(game.driver.settle());
    game.driver.clickWidget(0);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::Play; }));
    ASSERT_TRUE(game.driver.screen().entering);
    game.typeLetter('z');
    EXPECT_EQ(game.state().guessed, "Z");
}

TEST(Play, EachJokerServesOncePerGameAndIsRefusedAfterwards) {
    testing::RecordingMedia media;
    GameSession game(2, "Abba\r\nOtto\r\n");
    game.startFromMenu();
    game.driver.clickWidget(letterJokerWidget);
    EXPECT_TRUE(game.state().letterJokerSpent);
    ASSERT_EQ(game.state().guessed.size(), 1u);
    EXPECT_TRUE(containsLetter(game.state().word, game.state().guessed[0]));
    game.driver.clickWidget(exclusionJokerWidget);
    EXPECT_TRUE(game.state().exclusionJokerSpent);
    int removed = 0;
    for (int i = 0; i < letterCount; ++i) {
        removed += available(game.driver, i) == 0 && !containsLetter(game.state().word, game.driver.board()[i].caption[0]);
    }
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(game.state().stage, 0);
    game.driver.frame();  // the joker acted after the board and the overlays were drawn

    const std::string guessed = game.state().guessed;
    game.driver.clickWidget(letterJokerWidget);
    game.driver.clickWidget(exclusionJokerWidget);
    EXPECT_EQ(game.state().guessed, guessed);
    EXPECT_EQ(removed, [&] {
        int n = 0;
        for (int i = 0; i < letterCount; ++i) {
            n += available(game.driver, i) == 0 && !containsLetter(game.state().word, game.driver.board()[i].caption[0]);
        }
        return n;
    }());

    // Still used for the next word of the same game.
    game.solveByKeys();
    game.clickDialogWhenHome();
    ASSERT_TRUE(game.driver.runUntil([&] { return game.state().won == Latch::Open; }, 200));
    game.driver.clickWidget(letterJokerWidget);
    EXPECT_TRUE(game.state().guessed.empty());
    EXPECT_TRUE(game.state().letterJokerSpent);
}

TEST(Play, BackLeavesTheGameForTheMainMenuAfterTheFlyOut) {
    GameSession game(3, threeWords);
    game.startFromMenu();
    EXPECT_EQ(game.driver.screen().menuWidgets.size(), 5u);  // with the time label
    game.driver.clickWidget(backWidget);
    EXPECT_TRUE(game.driver.screen().leaving);
    EXPECT_EQ(game.driver.screen().id, ScreenId::Play);
    ASSERT_TRUE(game.driver.runUntil([&] { return game.driver.screen().id == ScreenId::MainMenu; }, 100));
    EXPECT_EQ(game.driver.game().session.looks.titleY(), 40);
}

TEST(Play, EscapeInTheMiddleOfAGameEndsTheProgram) {
    GameSession game(2, threeWords);
    game.startFromMenu();
    game.driver.key(testing::escape);
    EXPECT_EQ(game.driver.frame(), FrameResult::Shutdown);
    EXPECT_EQ(game.driver.shutDownNow(), 0);
}

TEST(Play, ClockCountsTheLimitDownOnlyWhileTheWordIsPlayed) {
    GameSession game(3, threeWords);
    game.startFromMenu();
    EXPECT_EQ(game.clock().secondsLeft, 30);  // the extra second went with the first count after the fly-in
    for (int i = 0; i < 5; ++i) {
        game.backend().advanceClock(1.0);
        game.driver.frame();
    }
    EXPECT_EQ(game.clock().secondsLeft, 25);
    EXPECT_EQ(game.driver.screen().menuWidgets[timeWidget].caption, "00:25");
    game.solveByKeys();
    const int atSolve = game.clock().secondsLeft;
    for (int i = 0; i < 5; ++i) {
        game.backend().advanceClock(1.0);
        game.driver.frame();
    }
    EXPECT_EQ(game.clock().secondsLeft, atSolve);  // the dialog's time is not counted
}

// A browser tab hidden mid-word for longer than the time left: no frames meanwhile, and the first frame back
// shows the clock at 00:00 and brings the time-up box.
TEST(Play, BackFromAHiddenTabTheClockHasRunOutAndTheTimeUpBoxFollows) {
    GameSession game(3, threeWords);
    game.startFromMenu();
    game.typeLetter('x');
    ASSERT_GT(game.clock().secondsLeft, 0);
    game.backend().advanceClock(41.0);
    game.backend().away = 41.0;
    game.driver.frame();
    game.backend().away = 0;
    EXPECT_EQ(game.clock().secondsLeft, 0);
    EXPECT_TRUE(game.state().timeUp);
    EXPECT_EQ(game.driver.screen().menuWidgets[timeWidget].caption, "00:00");
    EXPECT_TRUE(game.driver.runUntil([&] { return game.dialogHome(); }, 400));
}

TEST(Play, AGameInProgressShowsItsGallows) {
    GameSession game(3, "Bunte Blumenwiese\r\n");
    game.startFromMenu();
    game.typeLetter('e');
    game.typeLetter('u');
    game.typeLetter('x');
    game.typeLetter('q');
    game.typeLetter('k');
    game.driver.pointAt(game.driver.board()[0].x + 10, game.driver.board()[0].y + 10);
    game.driver.frames(3);
    EXPECT_EQ(game.state().display, "_U__E __U_E___E_E");
    EXPECT_EQ(game.state().stage, 3);
    // Three misses: the brown wood of the post and the beam stands in the gallows panel, over the purple night
    // that still shows beside the post.
    const Image page = game.driver.capture();
    const auto red = [&](int x, int y) { return static_cast<int>((page.at(x, y) >> 16) & 0xFF); };
    const auto blue = [&](int x, int y) { return static_cast<int>(page.at(x, y) & 0xFF); };
    for (const auto& [x, y] : {std::pair{430, 300}, std::pair{432, 250}, std::pair{480, 200}}) {
        EXPECT_GT(red(x, y), blue(x, y) + 64) << "wood at " << x << ", " << y;
    }
    EXPECT_GT(blue(490, 285), red(490, 285) + 32) << "night beside the post";
}

}  // namespace
}  // namespace noosle
