// A translation longer than German: what the game centres stays centred on its panel or button, and what
// it places at an x keeps its left end there. The table is the compiled one with every text padded equally
// at both ends, so a centred text keeps its middle and a placed one its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "platform/player_texts.h"
#include "platform/raster.h"
#include "support/frame_driver.h"
#include "widgets/panel.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

constexpr std::string_view padding = "MMM";

class LongerTexts {
public:
    LongerTexts() {
        const TextTable& german = compiledTexts();
        texts.reserve(german.entries.size() * maxPluralForms * 2);  // the views below point into texts
        for (const TextEntry& entry : german.entries) {
            TextEntry longer = entry;
            for (int form = 0; form < entry.forms; ++form) {
                const auto i = static_cast<std::size_t>(form);
                longer.utf8[i] = padded(entry.utf8[i]);
                longer.shown[i] = padded(entry.shown[i]);
            }
            entries.push_back(longer);
        }
        table = {entries, german.pluralForm, german.pluralForms};
    }
    const TextTable& get() const { return table; }

private:
    std::string_view padded(std::string_view text) {
        texts.push_back(std::string(padding) + std::string(text) + std::string(padding));
        return texts.back();
    }
    std::vector<std::string> texts;
    std::vector<TextEntry> entries;
    TextTable table{};
};

struct Ink {
    int left = 1 << 20;
    int right = -1;
    int middleTwice() const { return left + right; }
    bool found() const { return right >= left; }
};

struct Shown {
    Image page;
    Colour text;  // the text colour at rest
};

// The text colour's pixels inside a box of the page.
Ink inkIn(const Shown& shown, int x1, int x2, int y1, int y2) {
    Ink ink;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if ((shown.page.at(x, y) & rgbMask) == (shown.text & rgbMask)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

enum class Placed { Centred, FromX };

constexpr int mainMenuItself = -1;

struct Region {
    const char* what;
    int screenWidget;  // the main menu's widget that leads there; mainMenuItself: no click
    int x1, x2, y1, y2;
    Placed placed;
};

// The main menu's title and buttons, and the quit screen's title and its question, which stands at x = 220.
const Region regions[] = {
    {"main menu title", mainMenuItself, 160, 470, 150, 172, Placed::Centred},
    {"Spiel Starten", mainMenuItself, 240, 390, 200, 225, Placed::Centred},
    {"Beenden", mainMenuItself, 240, 390, 360, 385, Placed::Centred},
    {"quit title", 4, 165, 465, 155, 177, Placed::Centred},
    {"quit question", 4, 215, 620, 200, 222, Placed::FromX},
};

Shown screenWith(const TextTable* table, int widget) {
    usePlayerTexts(table);
    testing::FrameDriver driver;
    driver.screen().panels.still = true;
    driver.start();
    EXPECT_TRUE(driver.settle());
    if (widget != mainMenuItself) {
        driver.clickWidget(widget);
        driver.frame();
        EXPECT_TRUE(driver.runUntil([&] { return !driver.screen().leaving; }, 200));
        EXPECT_TRUE(driver.settle());
    }
    driver.pointAt(630, 470);
    driver.frames(60);
    Shown shown{driver.capture(), driver.game().session.looks.textColour()};
    usePlayerTexts(nullptr);
    return shown;
}

TEST(LongerTranslation, CentredTextsStayCentredAndPlacedOnesKeepTheirStart) {
    const LongerTexts longer;
    for (const int widget : {mainMenuItself, 4}) {
        const Shown german = screenWith(nullptr, widget);
        const Shown translated = screenWith(&longer.get(), widget);
        for (const Region& r : regions) {
            if (r.screenWidget != widget) {
                continue;
            }
            SCOPED_TRACE(r.what);
            const Ink before = inkIn(german, r.x1, r.x2, r.y1, r.y2);
            const Ink after = inkIn(translated, r.x1, r.x2, r.y1, r.y2);
            ASSERT_TRUE(before.found());
            ASSERT_TRUE(after.found());
            EXPECT_GT(after.right - after.left, before.right - before.left);
            if (r.placed == Placed::Centred) {
                EXPECT_NEAR(after.middleTwice(), before.middleTwice(), 2);
            } else {
                EXPECT_EQ(after.left, before.left);
            }
        }
    }
}

}  // namespace
}  // namespace noosle
