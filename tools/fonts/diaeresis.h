// Evens out the two dots over ä, ö, ü and the other diaeresis letters: at the game's small sizes the
// mono rasterizer makes them unequal or lets them run together.
#pragma once

#include "common/vxfnt.h"

namespace noosle::tools {

bool hasDiaeresis(char32_t ch);

// Replaces the ink above the letter's body with two square dots of dotSize pixels, the same distance
// left and right of the body's middle and about as far apart as the rasterizer put them. Throws
// std::runtime_error when the glyph has no dots standing clear above its body.
void evenDiaeresis(Glyph& g, int cellHeight, int dotSize);

}  // namespace noosle::tools
