// The eleven gallows pictures: a grassy mound, a wooden gallows and a cheerful cartoon figure, one part
// more with every miss. They lie on the right play panel, so edges are smoothed against that panel.
#include <array>
#include <cmath>
#include <functional>

#include "pictures/canvas.h"
#include "pictures/palette_and_matte.h"
#include "pictures/pictures.h"
#include "pictures/shapes.h"

namespace noosle::tools {
namespace {

constexpr int size = 220;
constexpr int placedX = 380;
constexpr int placedY = 175;
constexpr float outlineWidth = 1.6f;

// In the order the misses add them.
enum class Part { Ground, Post, Beam, Brace, Rope, Head, Body, LeftArm, RightArm, LeftLeg, RightLeg };

// Back to front: the arms start behind the shirt, the head covers the rope's end.
constexpr std::array<Part, gallowsStages> drawingOrder = {
    Part::Ground, Part::Post, Part::Beam, Part::Brace, Part::Rope, Part::LeftLeg,
    Part::RightLeg, Part::LeftArm, Part::RightArm, Part::Body, Part::Head};

constexpr Rgb skin = rgb(0xFFDDBE);
constexpr Rgb shirtLight = rgb(0xF59A34);
constexpr Rgb shirtDark = rgb(0xD0661A);
constexpr Rgb jeans = rgb(0x3E6AD0);
constexpr Rgb shoe = rgb(0x3A2A24);

// The grown shape goes down first and the shape itself on top, which leaves a rim outside it: the
// post from 44 to 60 is edged out to 42.4 and 61.6. The rim also covers parts painted earlier and
// so sets overlapping parts off from each other.
void outlined(Canvas& canvas, const Sdf& shape, const Paint& paint) {
    canvas.fill(inflate(shape, outlineWidth), solid(palette::outline));
    canvas.fill(shape, paint);
}

// Light and dark bands across the wood's length, like grain.
Paint wood(bool vertical) {
    return [vertical](float x, float y) {
        const float across = vertical ? x : y;
        // t swings between 0 and 1 and repeats about every 4.5 pixels across the wood; the small
        // term along its length makes the bands slant slightly.
        const float t = 0.5f + 0.5f * std::sin(across * 1.4f + (vertical ? y : x) * 0.05f);
        return mix(rgb(0x8A5428), rgb(0xAE7440), t);
    };
}

void drawGround(Canvas& c) {
    // The ellipse runs from y 196 to 252, past the 220-pixel canvas, so only its upper part shows
    // as the mound.
    outlined(c, ellipse(110, 224, 106, 28), verticalGradient(rgb(0x5CBF50), rgb(0x2E7A34), 196, 220));
    for (float x : {30.0f, 72.0f, 118.0f, 176.0f, 196.0f}) {
        c.fill(capsule(x, 205, x - 3, 199, 0.8f), solid(rgb(0x2A6A2C)));
        c.fill(capsule(x + 3, 205, x + 5, 198, 0.8f), solid(rgb(0x2A6A2C)));
    }
}

void drawHead(Canvas& c) {
    outlined(c, circle(150, 76, 17), solid(skin));
    c.fill(circle(144, 73, 2.2f), solid(palette::outline));
    c.fill(circle(156, 73, 2.2f), solid(palette::outline));
    c.fill(circle(140, 80, 3), solid(rgb(0xFF9A9A)), 0.5f);
    c.fill(circle(160, 80, 3), solid(rgb(0xFF9A9A)), 0.5f);
    c.fill(ellipse(150, 84, 3, 2.3f), solid(palette::outline));
    // Negative above y 66.5, so intersecting it with the head's circle, whose top is at 59, leaves
    // just the cap of the head for the hair.
    const Sdf above = [](float, float y) { return y - 66.5f; };
    c.fill(intersect(circle(150, 76, 17), above), solid(rgb(0x8A5426)));
    c.fill(circle(141, 66, 3.2f), solid(rgb(0x8A5426)));
}

// side is -1 or 1 and mirrors the arm about x 150, the line of rope and head: the shoulder falls
// at 141 or 159, the hand at 119 or 181.
void drawArm(Canvas& c, float side) {
    const float shoulderX = 150 + side * 9;
    const float handX = 150 + side * 31;
    outlined(c, capsule(shoulderX, 100, handX, 132, 4.5f), solid(shirtLight));
    outlined(c, circle(handX, 134, 4.5f), solid(skin));
}

void drawLeg(Canvas& c, float side) {
    const float hipX = 150 + side * 6;
    const float footX = 150 + side * 17;
    outlined(c, capsule(hipX, 140, footX, 182, 5), solid(jeans));
    outlined(c, ellipse(footX + side * 3, 187, 7, 4.5f), solid(shoe));
}

void drawPart(Canvas& c, Part part) {
    switch (part) {
    case Part::Ground: drawGround(c); break;
    case Part::Post: outlined(c, roundedBox(44, 20, 60, 208, 3), wood(true)); break;
    case Part::Beam: outlined(c, roundedBox(38, 18, 170, 32, 3), wood(false)); break;
    case Part::Brace: outlined(c, capsule(52, 80, 100, 29, 4.5f), wood(true)); break;
    case Part::Rope:
        // The rope's end at 60 lies just inside the head's circle, so the head, painted later,
        // hides it.
        outlined(c, capsule(150, 32, 150, 60, 2.2f), solid(rgb(0xE4CC92)));
        outlined(c, circle(150, 35, 3.6f), solid(rgb(0xD4B878)));
        break;
    case Part::Head: drawHead(c); break;
    case Part::Body: outlined(c, roundedBox(138, 92, 162, 143, 7), verticalGradient(shirtLight, shirtDark, 92, 143)); break;
    case Part::LeftArm: drawArm(c, -1); break;
    case Part::RightArm: drawArm(c, 1); break;
    case Part::LeftLeg: drawLeg(c, -1); break;
    case Part::RightLeg: drawLeg(c, 1); break;
    }
}

Image drawStage(const Image& background, int stage) {
    Canvas canvas(size, size);
    for (Part part : drawingOrder) {
        // The enum value decides when a part appears, whatever its place in drawingOrder: stage 1
        // shows only Ground, stage 5 ends with Rope and stage 6 adds Head.
        if (static_cast<int>(part) < stage) {
            drawPart(canvas, part);
        }
    }
    return canvas.flatten(panelMatte(background, placedX, placedY, playPanelAlpha));
}

}  // namespace

std::vector<Image> makeGallows(const Image& background) {
    std::vector<Image> stages;
    // Stage n ends up at index n - 1. Each stage starts on an empty canvas because a later part
    // may belong behind an earlier one: the legs come after the body but are painted before it.
    for (int stage = 1; stage <= gallowsStages; ++stage) {
        stages.push_back(drawStage(background, stage));
    }
    return stages;
}

}  // namespace noosle::tools
