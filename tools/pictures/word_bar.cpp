// The bar behind the word. The game blends it at half to full strength straight over the background,
// so its edges are smoothed against the background pixels it will cover. Its dark window sits a little
// above the middle, where the word's capitals and blanks are drawn.
#include "pictures/canvas.h"
#include "pictures/palette_and_matte.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace noosle::tools {
namespace {

constexpr int width = 580;
constexpr int height = 50;
constexpr int placedX = 30;
constexpr int placedY = 100;

}  // namespace

Image makeWordBar(const Image& background) {
    Canvas canvas(width, height);
    canvas.fill(roundedBox(0.5f, 0.5f, width - 0.5f, height - 0.5f, 16), verticalGradient(rgb(0xE8E4FF), rgb(0x8A7CD8), 0, height));
    canvas.fill(roundedBox(2, 2, width - 2.0f, height - 2.0f, 14.5f), verticalGradient(rgb(0x3A2C8C), rgb(0x20185A), 2, height - 2.0f));
    canvas.fill(roundedBox(8, 6, width - 8.0f, 38, 10), verticalGradient(rgb(0x120C30), rgb(0x1C1446), 6, 38));
    canvas.fill(roundedBox(8, 37, width - 8.0f, 38.5f, 0.5f), solid(rgb(0x7A6CD0)), 0.8f);
    canvas.fill(roundedBox(6, 3, width - 6.0f, 14, 7), solid(rgb(0xFFFFFF)), 0.06f);
    return canvas.flatten(backgroundMatte(background, placedX, placedY));
}

}  // namespace noosle::tools
