// What every tile of the contact sheet draws with: the committed pictures, fonts and word file.
#pragma once

#include <string>
#include <vector>

#include "common/vxfnt.h"
#include "platform/raster.h"

namespace noosle::tools {

constexpr Colour textColour = 0xFAFAFA;  // the text fade at its top
constexpr Colour hoverColour = 0xC8C8C8;

struct WordGroupCount {
    std::string name;  // code page 1252
    int terms = 0;
};

struct Assets {
    Image background;
    Image title;
    Image button;
    Image buttonInactive;
    Image menuButton;
    Image menuButtonInactive;
    Image wordBar;
    std::vector<Image> gallows;  // stages 1..11 at 0..10
    BitmapFont comic;
    BitmapFont comicBold;
    std::vector<WordGroupCount> wordGroups;  // of the default word file, in its order
};

// Throws std::runtime_error naming the first file that is missing or unreadable.
Assets loadAssets(const std::string& root);

// Screens composed on the game's work page, the way the game lays them out.
void composeMainMenu(const Assets& a);
void composePlayScreen(const Assets& a, int stage);
void composeDialog(const Assets& a);
void composeCredits(const Assets& a);
Image gallowsTile(const Assets& a, int stage);
Image glyphTable(const BitmapFont& font, int columns);

// Throws std::runtime_error when the word file cannot be read.
std::vector<WordGroupCount> readWordGroupCounts(const std::string& path);
Image wordListTile(const Assets& a, int width);

}  // namespace noosle::tools
