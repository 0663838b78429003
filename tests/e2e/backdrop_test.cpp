// The backdrop composed once and the panel blends kept over it, and a frame painted only where its steps
// changed, must leave every frame exactly as the plain drawing of the whole page does: the same walks through
// the game are run each way and compared frame by frame, the panels swinging and pulsing, through fly-ins,
// fades, the title's lift, the dialog, the keyboard's focus, a hidden window and pictures loaded anew.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/pictures.h"
#include "e2e/game_session.h"
#include "platform/backdrop.h"
#include "platform/headless_backend.h"
#include "platform/page_steps.h"

namespace noosle {
namespace {

using testing::GameSession;

// A frame's page as a number: FNV-1a over its pixels, enough to tell two pages apart.
std::uint64_t pageHash(const Image& page) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const Colour c : page.pixels) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

class Walk {
public:
    explicit Walk(GameSession& session) : game(session) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game.driver.frame();
            pages.push_back(pageHash(game.driver.capture()));
        }
    }
    // Frames while the window is minimised: nothing is shown, so nothing is compared.
    void hidden(int n) {
        game.driver.backend().hidden = true;
        game.driver.frames(n);
        game.driver.backend().hidden = false;
    }
    void key(KeyPress k) {
        game.driver.key(k);
        frames(1);
    }
    void click(int x, int y) {
        game.driver.pointAt(x, y);
        game.driver.press();
        frames(1);
        game.driver.release();
        frames(1);
        game.driver.pointAt(630, 470);
    }
    void clickWidget(int i) {
        const Widget& w = game.driver.screen().menuWidgets[static_cast<std::size_t>(i)];
        click(w.x + 75, w.y + 14);
    }
    void clickLetter(char c) {
        const LetterButton& b = game.driver.board()[static_cast<std::size_t>(c - 'A')];
        click(b.x + 14, b.y + 14);
    }

    GameSession& game;
    std::vector<std::uint64_t> pages;
};

struct Situation {
    const char* name;
    std::function<void(Walk&)> walk;
};

void PrintTo(const Situation& situation, std::ostream* out) { *out << situation.name; }

struct Drawing {
    bool keptBlends;
    bool onlyDamage;
};

std::vector<std::uint64_t> walkWith(Drawing drawing, const Situation& situation) {
    setBackdropCaching(drawing.keptBlends);
    setDamageDrawing(drawing.onlyDamage);
    std::vector<std::uint64_t> pages;
    {
        GameSession game(1, "ABC\r\n");
        game.driver.pointAt(630, 470);
        Walk walk(game);
        situation.walk(walk);
        pages = walk.pages;
    }
    setBackdropCaching(true);
    setDamageDrawing(true);
    return pages;
}

void expectSameFrames(const std::vector<std::uint64_t>& plain, const std::vector<std::uint64_t>& other) {
    ASSERT_EQ(plain.size(), other.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i], other[i]) << "frame " << i;
    }
}

// A background of another picture where the panel lies, written over the game's own.
void replaceBackground(GameSession& game) {
    Image other = createImage(pageWidth, pageHeight);
    for (int y = 0; y < pageHeight; ++y) {
        for (int x = 0; x < pageWidth; ++x) {
            other.at(x, y) = static_cast<Colour>(((x * 5) & 0xFF) << 16 | ((y * 3) & 0xFF) << 8 | ((x + y) & 0xFF));
        }
    }
    ASSERT_TRUE(saveBitmap(game.driver.folder().file("data/img/bg.bmp"), other));
}

const Situation situations[] = {
    {"the main menu flies in and swings", [](Walk& w) { w.frames(160); }},
    {"to the options and back",
     [](Walk& w) {
         w.frames(60);
         w.clickWidget(1);
         w.frames(90);
         w.clickWidget(5);
         w.frames(90);
     }},
    {"a word played, its dialog flying in and out, back to the menu",
     [](Walk& w) {
         w.frames(50);
         w.clickWidget(0);
         w.frames(120);  // the title lifts, the panels fade in
         w.clickLetter('A');
         w.clickLetter('B');
         w.frames(10);
         w.clickLetter('C');
         w.frames(60);  // the dialog flies in and fades up
         ASSERT_GT(w.game.driver.screen().dialogWidgets.size(), 0u);
         w.click(w.game.driver.screen().dialogWidgets[0].x + 75, w.game.driver.screen().dialogWidgets[0].y + 14);
         w.frames(40);
         w.clickWidget(0);  // "Zurück": the title comes down again
         w.frames(90);
     }},
    {"the keyboard walks the focus over the menu and the letters",
     [](Walk& w) {
         w.frames(60);
         for (int i = 0; i < 8; ++i) {
             w.key(pressedKey(Key::Tab));
         }
         w.key(pressedKey(Key::BackTab));
         w.key(pressedKey(Key::Enter));
         w.frames(100);
         for (const Key k : {Key::Right, Key::Right, Key::Down, Key::Left, Key::Up}) {
             w.key(pressedKey(k));
         }
         w.frames(5);
     }},
    {"minimised while the menu flies in, and again on the play screen",
     [](Walk& w) {
         w.frames(20);
         w.hidden(30);
         w.frames(40);
         w.clickWidget(0);
         w.frames(30);
         w.hidden(45);
         w.frames(30);
     }},
    {"the pointer moves over the letters, one pressed and held",
     [](Walk& w) {
         w.frames(40);
         w.clickWidget(0);
         w.frames(100);
         for (char c = 'D'; c <= 'M'; ++c) {
             const LetterButton& b = w.game.driver.board()[static_cast<std::size_t>(c - 'A')];
             w.game.driver.pointAt(b.x + 3, b.y + 20);
             w.frames(2);
         }
         w.game.driver.press();
         w.frames(3);
         w.game.driver.release();
         w.frames(20);
     }},
    {"the pictures loaded anew under a resting panel",
     [](Walk& w) {
         w.frames(80);
         Pictures& pictures = w.game.driver.game().session.resources.pictures;
         destroyPictures(pictures);
         replaceBackground(w.game);
         loadPictures(pictures, w.game.driver.game().session.resources.programDir);
         w.frames(40);
     }},
};

class BackdropTest : public ::testing::TestWithParam<Situation> {};

TEST_P(BackdropTest, KeptAndDamageDrawingEqualPlainDrawingEveryFrame) {
    const std::vector<std::uint64_t> plain = walkWith({false, false}, GetParam());
    expectSameFrames(plain, walkWith({true, false}, GetParam()));
    expectSameFrames(plain, walkWith({false, true}, GetParam()));
    expectSameFrames(plain, walkWith({true, true}, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Walks, BackdropTest, ::testing::ValuesIn(situations),
                         [](const ::testing::TestParamInfo<Situation>& testInfo) {
                             std::string name;
                             for (const char* c = testInfo.param.name; *c != 0; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace noosle
