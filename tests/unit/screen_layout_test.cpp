#include "widgets/screen_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/frame_state.h"
#include "platform/encoding.h"
#include "screens/session.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/panel.h"

namespace noosle {
namespace {

class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override { resetProgram(); }
};

std::vector<std::string> captions() {
    std::vector<std::string> list;
    for (int i = 1; i <= lastWidgetIndex(menuWidgets); ++i) {
        list.push_back(menuWidgets[i].caption);
    }
    return list;
}

std::string cp(std::string_view s) { return std::string(s); }

TEST_F(ScreenLayoutTest, EveryScreenHasItsTitleAndCaptions) {
    struct Case {
        int screen;
        std::string title;
        std::vector<std::string> captions;
    } cases[] = {
        {1, cp("Hauptmenü"_cp), {"Spiel Starten", "Optionen", "Credits", "Highscore", "Beenden"}},
        {2, "Optionen", {"Sound", "Grafik", "Begriffe", "Spiel-Modus", "Speichern", cp("Zurück"_cp)}},
        {3, "Credits - Noosle", {"OK"}},
        {4, "Beenden", {"Ja", "Nein"}},
        {5, "Spielen", {cp("Zurück"_cp), "Buchstaben-Joker", "Ausschluss-Joker", "Punktestand"}},
        {6, "Sound", {"", "", cp("Musik auswählen"_cp), "OK"}},
        {7, "Begriffe", {cp("Datei auswählen"_cp), "", "OK"}},
        {8, "Spiel-Modus", {"", "OK"}},
        {9, "Highscore", {cp("Zurück"_cp)}},
        {10, "Grafik", {"Bildschirmmodus", "Geschwindigkeit", "OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        Session session;
        enterScreen(session, c.screen);
        EXPECT_EQ(screenNumber, c.screen);
        EXPECT_EQ(screenTitle, c.title);
        EXPECT_EQ(captions(), c.captions);
        EXPECT_EQ(enteringScreen, 1);
        EXPECT_EQ(session.looks.textLevel(), 128);  // its texts fade in from the floor
    }
}

// Every widget starts a whole number of steps from home, the same number in x and y, and sits at its start.
TEST_F(ScreenLayoutTest, EveryWidgetFliesHomeInAWholeNumberOfSteps) {
    for (int screen = 1; screen <= 10; ++screen) {
        buildScreen(screen, true);  // with the timed game's clock
        std::vector<Widget> all(menuWidgets.begin() + 1, menuWidgets.end());
        if (screen == playScreen) {
            all.push_back(dialogWidgets.at(1));
        }
        for (const Widget& w : all) {
            SCOPED_TRACE(::testing::Message() << "screen " << screen << " " << w.caption);
            ASSERT_NE(w.stepX, 0);
            ASSERT_NE(w.stepY, 0);
            const int n = (w.startX - w.homeX) / w.stepX;
            EXPECT_GT(n, 0);
            EXPECT_EQ(w.startX, w.homeX + n * w.stepX);
            EXPECT_EQ(w.startY, w.homeY + n * w.stepY);
            EXPECT_EQ(w.x, w.startX);
            EXPECT_EQ(w.y, w.startY);
            EXPECT_EQ(w.alpha, 0);
            EXPECT_EQ(w.pressed, 0);
        }
    }
}

TEST_F(ScreenLayoutTest, StartPositionsFollowFromHomeStepAndFlight) {
    buildScreen(mainMenuScreen, false);
    EXPECT_EQ(menuWidgets[1].startX, -60);
    EXPECT_EQ(menuWidgets[1].startY, -100);
    EXPECT_EQ(menuWidgets[5].startX, 240 - 40 * 15);
    buildScreen(optionsMenuScreen, false);
    EXPECT_EQ(menuWidgets[2].startX, 240 - 25 * 5);
    EXPECT_EQ(menuWidgets[2].startY, 250 - 25 * 15);
    buildScreen(playScreen, true);
    ASSERT_EQ(lastWidgetIndex(menuWidgets), 5);
    EXPECT_EQ(menuWidgets[5].caption, "Zeit");
    EXPECT_EQ(menuWidgets[5].startX, 1350);
    EXPECT_EQ(menuWidgets[5].startY, -858);
}

TEST_F(ScreenLayoutTest, PlayScreenHasTheClockOnlyInTimedModes) {
    for (int mode = 1; mode <= 5; ++mode) {
        Session session;
        session.files.settings.gameMode = mode;
        enterScreen(session, playScreen);
        EXPECT_EQ(lastWidgetIndex(menuWidgets), mode > 2 ? 5 : 4) << "mode " << mode;
        EXPECT_EQ(menuWidgets[4].inactive, 1);
        EXPECT_EQ(menuWidgets[1].inactive, 0);
        ASSERT_EQ(lastWidgetIndex(dialogWidgets), 1);
        EXPECT_EQ(dialogWidgets[1].caption, "");
        EXPECT_EQ(dialogWidgets[1].homeX, 240);
        EXPECT_EQ(dialogWidgets[1].startY, 290 - 25 * 15);
    }
    EXPECT_EQ(menuWidgets[5].inactive, 1);
}

TEST_F(ScreenLayoutTest, MenuScreensSetTheTargetPanel) {
    buildScreen(highscoreScreen, false);
    const Panel& p = targetPanel;
    EXPECT_EQ(p.x1, 40);
    EXPECT_EQ(p.x2, 600);
    EXPECT_EQ(p.y1, 70);
    EXPECT_EQ(p.y2, 420);
    EXPECT_EQ(p.titleY, 110);
    EXPECT_EQ(p.swingX, 4);
    EXPECT_EQ(p.swingY, 4);
    EXPECT_EQ(p.x1Max, 44);
    EXPECT_EQ(p.y2Min, 416);
    EXPECT_EQ(p.radius, 32);  // 32.5 rounds to the even neighbour
    EXPECT_EQ(p.radiusMin, 15);
    EXPECT_EQ(p.radiusMax, 50);
    EXPECT_EQ(p.radiusStep, 5);
    EXPECT_EQ(p.stepX1, 1);
    EXPECT_EQ(p.stepX2, -1);
    EXPECT_EQ(p.stepY1, -1);
    EXPECT_EQ(p.stepY2, 1);
    EXPECT_EQ(panelSettled, 0);
    buildScreen(quitScreen, false);
    EXPECT_EQ(targetPanel.radius, 55);
    EXPECT_EQ(targetPanel.y2, 350);
    buildScreen(mainMenuScreen, false);
    EXPECT_EQ(panelSettled, 1);
    EXPECT_EQ(targetPanel.titleY, 160);
}

TEST_F(ScreenLayoutTest, PlayScreenBuildsItsOwnPanelsAndLeavesTheMenuPanel) {
    buildScreen(gameModeScreen, false);
    panelSettled = 17;
    const Panel before = targetPanel;
    buildScreen(playScreen, false);
    EXPECT_EQ(targetPanel.x1, before.x1);
    EXPECT_EQ(targetPanel.radiusMax, before.radiusMax);
    EXPECT_EQ(panelSettled, 17);
    EXPECT_EQ(lettersPanel.x2, 345);
    EXPECT_EQ(lettersPanel.radius, 38);  // 37.5 rounds to the even neighbour
    EXPECT_EQ(lettersPanel.fade, 0);
    EXPECT_EQ(gallowsPanel.x1, 370);
    EXPECT_EQ(gallowsPanel.swingX, 4);
    EXPECT_EQ(dialogState.panel.fade, 1);
    EXPECT_EQ(dialogState.panel.y2, 340);
    EXPECT_EQ(dialogState.panel.y2Max, 344);
}

TEST_F(ScreenLayoutTest, UnknownNumbersBuildAnEmptyScreen) {
    for (int n : {0, -1, 11, 1000}) {
        buildScreen(mainMenuScreen, false);
        finishEntering();
        buildScreen(n, false);
        EXPECT_EQ(screenNumber, 0);
        EXPECT_EQ(screenTitle, "");
        EXPECT_EQ(lastWidgetIndex(menuWidgets), 0);
        EXPECT_EQ(enteringScreen, 1);
    }
}

}  // namespace
}  // namespace noosle
