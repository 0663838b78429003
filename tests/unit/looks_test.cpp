#include <gtest/gtest.h>

#include "draw/frame_state.h"

namespace noosle {
namespace {

// The texts' grey follows their level one step late; the levels stop at the top and at their floors.
TEST(Looks, FadesStepByFiveAndTheTextsGreyTrailsByOneStep) {
    Looks looks;
    looks.startTextFade();
    EXPECT_EQ(looks.textLevel(), 128);
    looks.fadeInStep();
    EXPECT_EQ(looks.textColour(), 0x808080u);
    EXPECT_EQ(looks.textLevel(), 133);
    EXPECT_EQ(looks.pictureLevel(), 5);
    looks.fadeInStep();
    EXPECT_EQ(looks.textColour(), 0x858585u);
    for (int i = 0; i < 60; ++i) {
        looks.fadeInStep();
    }
    EXPECT_EQ(looks.textLevel(), 253);  // from 128 in steps of 5 the first level past 250
    EXPECT_EQ(looks.pictureLevel(), 250);
    looks.fadeOutStep();
    EXPECT_EQ(looks.textColour(), 0xFDFDFDu);
    EXPECT_EQ(looks.textLevel(), 248);
    EXPECT_EQ(looks.pictureLevel(), 245);
    for (int i = 0; i < 60; ++i) {
        looks.fadeOutStep();
    }
    EXPECT_EQ(looks.textLevel(), 128);
    EXPECT_EQ(looks.pictureLevel(), 10);
    looks.startTextFade();  // a new screen: its texts start again from the floor, the pictures stay
    EXPECT_EQ(looks.textLevel(), 128);
    EXPECT_EQ(looks.pictureLevel(), 10);
}

TEST(Looks, TheTitleMovesAPixelAStepTowardItsGoal) {
    Looks looks;
    EXPECT_EQ(looks.titleY(), 40);
    looks.raiseTitleTo(38);
    EXPECT_EQ(looks.titleY(), 39);
    looks.raiseTitleTo(38);
    looks.raiseTitleTo(38);
    EXPECT_EQ(looks.titleY(), 38);
    looks.lowerTitleTo(40);
    EXPECT_EQ(looks.titleY(), 39);
    looks.placeTitle(40);
    EXPECT_EQ(looks.titleY(), 40);
    looks.lowerTitleTo(40);
    EXPECT_EQ(looks.titleY(), 40);
}

}  // namespace
}  // namespace noosle
