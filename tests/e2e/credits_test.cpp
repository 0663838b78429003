// The credits as the player sees them: the closing lines say where to read more about the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/frame_state.h"
#include "draw/text.h"
#include "platform/player_texts.h"
#include "platform/raster.h"
#include "support/frame_driver.h"
#include "widgets/screen_layout.h"

namespace noosle {
namespace {

constexpr int textX = 155;
constexpr int panelRight = 505;

// Where a page shows the text colour inside the band of one line.
std::vector<bool> inkOfLine(const Image& page, int y, Colour colour) {
    std::vector<bool> ink;
    for (int row = y; row < y + 20; ++row) {
        for (int x = textX; x < panelRight; ++x) {
            ink.push_back((page.at(x, row) & rgbMask) == (colour & rgbMask));
        }
    }
    return ink;
}

TEST(Credits, ClosingLinesPointToTheManualPage) {
    testing::FrameDriver driver;
    driver.start();
    ASSERT_TRUE(driver.settle());
    driver.clickWidget(2);
    ASSERT_TRUE(driver.runUntil([&] { return driver.screen().id == ScreenId::Credits; }));
    ASSERT_TRUE(driver.settle());
    driver.frame();
    const Image shown = driver.capture();

    struct Line {
        int y;
        std::string_view text;
    };
    const Line lines[] = {{325, shownText(Text::creditsMore1)}, {345, shownText(Text::creditsMore2)}};
    EXPECT_NE(shownText(Text::creditsMore2).find("man noosle"), std::string_view::npos);
    const Colour textColour = driver.game().session.looks.textColour();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.y);
        // The same line alone on an empty page, in the same font and colour.
        clearScreen();
        const Font& regular = driver.game().session.resources.fonts.regular;
        drawText(regular, textX, line.y, line.text, textColour, keyColour);
        EXPECT_LT(textWidth(regular, line.text), panelRight - textX);
        EXPECT_EQ(inkOfLine(shown, line.y, textColour), inkOfLine(workPage(), line.y, textColour));
    }
}

}  // namespace
}  // namespace noosle
