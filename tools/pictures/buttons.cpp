// The letter button, the menu button and the overlays that mark them used. The faces are a mid-dark
// indigo so that the game's grey-white captions stand out; the overlays cover every other pixel of the
// face, so a used caption below still shows, dimmed, through the key-colour holes.
#include "pictures/canvas.h"
#include "pictures/palette_and_matte.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace noosle::tools {
namespace {

constexpr int letterWidth = 28;
constexpr int letterHeight = 29;
constexpr float letterRadius = 8;
constexpr int menuWidth = 150;
constexpr int menuHeight = 28;
constexpr float menuRadius = 11;
constexpr float glossOpacity = 0.13f;

struct Face {
    int width;
    int height;
    float radius;

    Sdf outer() const { return roundedBox(0.5f, 0.5f, width - 0.5f, height - 0.5f, radius); }
    Sdf inner() const { return roundedBox(1.5f, 1.5f, width - 1.5f, height - 1.5f, radius - 1); }
};

void paintFace(Canvas& canvas, const Face& face) {
    const auto h = static_cast<float>(face.height);
    canvas.fill(face.outer(), verticalGradient(palette::buttonRim, mix(palette::buttonRim, palette::buttonBottom, 0.6f), 0, h));
    canvas.fill(face.inner(), verticalGradient(palette::buttonTop, palette::buttonBottom, 1, h - 1));
    const Sdf gloss = roundedBox(3, 2.5f, face.width - 3.0f, h * 0.45f, face.radius - 2);
    canvas.fill(gloss, solid(rgb(0xFFFFFF)), glossOpacity);
}

// Only the inside of the rim is covered, so a used button keeps its outline.
Image overlay(const Face& face, Rgb cover, Rgb matte) {
    Canvas canvas(face.width, face.height);
    canvas.fill(face.inner(), solid(cover));
    Image image = canvas.flatten([matte](int, int) { return matte; });
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((x + y) % 2 == 1) {
                image.at(x, y) = keyColour;
            }
        }
    }
    return image;
}

Image face(const Face& f, Rgb matte) {
    Canvas canvas(f.width, f.height);
    paintFace(canvas, f);
    return canvas.flatten([matte](int, int) { return matte; });
}

// The letter board lies on the left play panel; the menu buttons mostly on the menu panel.
Rgb letterMatte(const Image& bg) { return meanPanelColour(bg, 56, 235, 330, 390, playPanelAlpha); }
Rgb menuMatte(const Image& bg) { return meanPanelColour(bg, 240, 200, 390, 390, menuPanelAlpha); }

}  // namespace

Image makeLetterButton(const Image& background) {
    return face({letterWidth, letterHeight, letterRadius}, letterMatte(background));
}

Image makeLetterButtonOverlay(const Image& background) {
    return overlay({letterWidth, letterHeight, letterRadius}, palette::usedCover, letterMatte(background));
}

Image makeMenuButton(const Image& background) {
    return face({menuWidth, menuHeight, menuRadius}, menuMatte(background));
}

Image makeMenuButtonOverlay(const Image& background) {
    return overlay({menuWidth, menuHeight, menuRadius}, rgb(0x34323E), menuMatte(background));
}

}  // namespace noosle::tools
