// Animated menu buttons: fly-in, hover, press, release, click sounds, and the reported choice.
#pragma once

#include "platform/raster.h"

namespace noosle {

constexpr Colour hoverColour = 0xC8C8C8;

void handleMenu(int& choice);
int mouseInRect(int x1, int y1, int x2, int y2);
int stepToward(int& value, int target, int n);

// The three click effects.
void playPressSound();
void playActiveSound();
void playInactiveSound();

}  // namespace noosle
