// The arrow keys on the letter board move in space, as the eye does: Left and Right along the row, Up and Down
// to the nearest letter of the row above or below, round the edges.
#pragma once

#include <span>

namespace noosle {

struct BoardSpot {
    int x = 0;
    int y = 0;  // spots of one row share their y
    bool active = false;
};

enum class Arrow { Left, Right, Up, Down };

// The spot an arrow leads to from spot from, passing over spots that take no press; from itself when no other
// spot in that direction does.
int spotInDirection(std::span<const BoardSpot> spots, int from, Arrow arrow);

}  // namespace noosle
