// The screens of the sheet, drawn with the game's own panels and blits and our glyph painter.
#include <string>

#include "common/cp1252.h"
#include "common/text_painter.h"
#include "contact_sheet/sheet_context.h"
#include "widgets/panel.h"
#include "widgets/panel_shape.h"

namespace noosle::tools {
namespace {

// The sheet paints at once, outside any frame, so each box may make its shape anew.
void drawBox(int x1, int y1, int x2, int y2, int radius, Colour border, Colour fill, int alpha) {
    PanelShapes shapes;
    drawPanel(shapes, x1, y1, x2, y2, radius, border, fill, alpha);
}

// Opacity levels for the blits and panels below.
constexpr int fullLevel = 255;
constexpr int playPanelBody = 84;  // a third of the full text level
constexpr int playPanelShadow = 42;
constexpr int dialogFade = 160;

// Turns the UTF-8 literals into the single-byte text the painter expects. If one character can't
// be converted, the whole text becomes a question mark.
std::string cp(const char* utf8) { return utf8ToCp1252(utf8).value_or("?"); }

// Clears the page first, so nothing of the previously composed screen remains; the compose
// functions rely on this to start afresh.
void drawBackdrop(const Assets& a, int titleY) {
    clearScreen();
    blit(workPage(), 0, 0, a.background, BlitMode::Transparent);
    blit(workPage(), 200, titleY, a.title, BlitMode::Transparent);
}

// The order is shadow, button, caption, as each covers part of what was painted before. The
// caption is centred in a box 149 by 25 from the button's corner, whatever the picture's real
// size.
void drawWidget(const Assets& a, int x, int y, const char* caption, bool hovered) {
    drawBox(x + 5, y + 5, x + 155, y + 33, 11, keyColour, buttonShadowColour, 30);
    blit(workPage(), x, y, a.menuButton, BlitMode::AlphaBlend, fullLevel);
    paintTextCentred(workPage(), a.comic, x, x + 149, y, y + 25, cp(caption), hovered ? hoverColour : textColour);
}

// The shadow is the same box moved by 8 pixels both ways and must be painted before the panel that
// covers it.
void drawMenuPanel(const Assets& a, int x1, int x2, int y1, int y2, int radius, int titleY, const char* title) {
    drawBox(x1 + 8, y1 + 8, x2 + 8, y2 + 8, radius, keyColour, shadowColour, 50);
    drawBox(x1, y1, x2, y2, radius, panelBorderColour, panelFillColour, 100);
    const std::string text = cp(title);
    // Widens the box by one pixel for an odd title, so that with an even x2 - x1 the spare width
    // is even and nothing is rounded. In a box of 310 a title of 101 leaves 210 and starts at 105,
    // where 209 would have given 104.
    const int oddWidth = a.comicBold.textWidth(text) % 2;
    // titleY is both top and bottom, so the title is centred on that height rather than starting
    // there.
    paintTextCentred(workPage(), a.comicBold, x1, x2 + oddWidth, titleY, titleY, text, textColour);
}

void drawPlayPanel(int x1, int x2, int y1, int y2, int radius) {
    drawBox(x1 + 8, y1 + 8, x2 + 8, y2 + 8, radius, keyColour, shadowColour, playPanelShadow);
    drawBox(x1, y1, x2, y2, radius, panelBorderColour, panelFillColour, playPanelBody);
}

// Lays out A to Z in rows of seven, 40 pixels apart. Letters in used get the inactive picture and
// are never shown as hovered.
void drawLetterBoard(const Assets& a, const std::string& used, char hovered) {
    // The first row starts at 56, the later ones at 60, where the wrap below sets x.
    int x = 56;
    int y = 235;
    for (int i = 1; i <= 26; ++i) {
        const char letter = static_cast<char>('A' + i - 1);
        const std::string caption(1, letter);
        const bool isUsed = used.find(letter) != std::string::npos;
        drawBox(x + 5, y + 5, x + 34, y + 33, 11, keyColour, shadowColour, 30);
        blit(workPage(), x, y, a.button, BlitMode::AlphaBlend, fullLevel);
        const Colour colour = !isUsed && letter == hovered ? hoverColour : textColour;
        paintText(workPage(), a.comic, x + 8, y + 4, caption, colour);
        // The second pass, one pixel to the right, makes the letter bolder.
        paintText(workPage(), a.comic, x + 9, y + 4, caption, colour);
        if (isUsed) {
            // Painted after the letter so that it lies over the caption as well.
            blit(workPage(), x, y, a.buttonInactive, BlitMode::AlphaBlend, fullLevel);
        }
        x += 40;
        // After G, the seventh letter, x goes back to 60 and y from 235 to 275; the last row holds
        // only V to Z.
        if (i % 7 == 0) {
            x = 60;
            y += 40;
        }
    }
}

}  // namespace

// The second entry is shown as hovered, so the sheet has both caption colours.
void composeMainMenu(const Assets& a) {
    drawBackdrop(a, 40);
    drawMenuPanel(a, 160, 470, 130, 410, 60, 160, "Hauptmenü");
    const char* captions[] = {"Spiel Starten", "Optionen", "Credits", "Highscore", "Beenden"};
    for (int i = 0; i < 5; ++i) {
        drawWidget(a, 240, 200 + 40 * i, captions[i], i == 1);
    }
}

// stage runs from 1 to 11 and picks gallows[stage - 1]; a value outside that range would index
// past the vector.
void composePlayScreen(const Assets& a, int stage) {
    drawBackdrop(a, 30);
    drawPlayPanel(30, 345, 170, 400, 38);
    drawPlayPanel(370, 600, 170, 400, 32);
    // S is not among the used letters, so it does appear in the hover colour.
    drawLetterBoard(a, "AEGLNRTXQU", 'S');
    drawWidget(a, 450, 430, "Zurück", false);
    drawWidget(a, 30, 430, "Buchstaben-Joker", false);
    drawWidget(a, 240, 430, "Ausschluss-Joker", true);
    drawWidget(a, 32, 42, "12 Punkte", false);
    drawWidget(a, 450, 42, "01:23", false);
    // Lies over the joker button drawn at the same spot above, which shows it as used up, so it
    // must come after that drawWidget call.
    blit(workPage(), 30, 430, a.menuButtonInactive, BlitMode::AlphaBlend, fullLevel);
    blit(workPage(), 380, 175, a.gallows[stage - 1], BlitMode::AlphaBlend, fullLevel);
    blit(workPage(), 30, 100, a.wordBar, BlitMode::AlphaBlend, 253);
    paintTextCentred(workPage(), a.comicBold, 30, 610, 80, 160, "G_LGENM_ENNCHEN", textColour);
    paintText(workPage(), a.comicBold, 110, 180, "Buchstaben:", textColour);
}

// Paints the play screen with the last gallows first, since the translucent dialog lets it show
// through.
void composeDialog(const Assets& a) {
    composePlayScreen(a, 11);
    // The factor repeats one grey level in all three channels: 160 / 2 + 170 is 250, which gives
    // 0xFAFAFA. A level above 255 would carry into the next channel.
    const Colour dialogText = 0x010101u * static_cast<Colour>(dialogFade / 2 + 170);
    drawBox(108, 108, 548, 348, 32, shadowColour, shadowColour, dialogFade / 2);
    drawBox(100, 100, 540, 340, 32, panelBorderColour, panelFillColour, dialogFade);
    paintText(workPage(), a.comicBold, 275, 120, "Tja...", textColour);
    const char* lines[] = {"Und wieder gibt es ein Galgenmännchen weniger...",
                           "Übrigens, das Wort lautete: SCHWARZWAELDER KIRSCHTORTE",
                           "Sie haben es mit 100 Punkten sogar in den Highscore geschafft!",
                           "Ihr Name: Anna|"};
    for (int i = 0; i < 4; ++i) {
        paintText(workPage(), a.comic, 120, 170 + 20 * i, cp(lines[i]), dialogText);
    }
    drawWidget(a, 240, 290, "Nicht schlecht!", false);
}

void composeCredits(const Assets& a) {
    drawBackdrop(a, 40);
    drawMenuPanel(a, 125, 505, 110, 430, 60, 150, "Credits - Noosle");
    // The last line holds umlauts and also characters such as the euro sign, the low quotation
    // mark and the dash, which come from the code page's 0x80 to 0x9F range.
    const char* lines[] = {"Noosle: Galgenmännchen für Groß und Klein,",
                           "geschrieben für einen kleinen Wettbewerb",
                           "und mit viel Freude gezeichnet und vertont.",
                           "Mehr Informationen zum Spiel finden Sie unter",
                           "ÄÖÜ äöü ß € „Gänsefüßchen“ – ©"};
    // One height per line, with a wider space before the last two; it must have as many entries as
    // lines.
    const int ys[] = {185, 205, 225, 325, 345};
    for (int i = 0; i < 5; ++i) {
        paintText(workPage(), a.comic, 155, ys[i], cp(lines[i]), textColour);
    }
    drawWidget(a, 240, 385, "OK", false);
}

// Rebuilds the piece of the play screen behind the gallows, so the tile looks as it does in the
// game.
Image gallowsTile(const Assets& a, int stage) {
    Image tile = createImage(220, 220);
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            // 380, 175 is where composePlayScreen puts the gallows, so the two must change
            // together. The background has to be at least 600 by 395 pixels.
            tile.at(x, y) = blendPixel(a.background.at(380 + x, 175 + y), panelFillColour, playPanelBody);
        }
    }
    blit(tile, 0, 0, a.gallows[stage - 1], BlitMode::AlphaBlend, fullLevel);
    return tile;
}

// Draws the font's characters in code order, left to right, in cells of fixed width. columns must
// be greater than 0.
Image glyphTable(const BitmapFont& font, int columns) {
    constexpr int cell = 20;
    // Rounds up so that a partly filled last row still gets its space: 224 codes make 7 rows at 32
    // columns and 8 at 30.
    const int rows = (codeCount + columns - 1) / columns;
    Image table = createImage(columns * cell + 8, rows * (font.height + 4) + 8);
    fillBox(table, 0, 0, table.width - 1, table.height - 1, 0x2A2250);
    for (int i = 0; i < codeCount; ++i) {
        const std::string ch(1, static_cast<char>(firstCode + i));
        // The 4 is the margin, counted on both sides by the 8 in the table's size. Glyphs wider
        // than the cell would run into their neighbour.
        paintText(table, font, 4 + (i % columns) * cell, 4 + (i / columns) * (font.height + 4), ch, textColour);
    }
    return table;
}

}  // namespace noosle::tools
