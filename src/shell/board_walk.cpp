/*
 * Finds the letter an arrow key leads to from the spots' positions and active flags alone, keeping
 * nothing between calls. Spots with the same y make up a row, and the rows are worked out anew on
 * each call. Left and Right step through the start's own row, Up and Down through the other rows;
 * both wrap round, pass over inactive spots and give back the start when they find no other.
 */
#include "shell/board_walk.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace noosle {

namespace {

// The rows' y from top to bottom.
std::vector<int> rowsOf(std::span<const BoardSpot> spots) {
    std::vector<int> rows;
    for (const BoardSpot& s : spots) {
        rows.push_back(s.y);
    }
    std::sort(rows.begin(), rows.end());
    // unique removes only neighbouring repeats, so the sort must come first: 300, 260, 300 is
    // sorted to 260, 300, 300 and ends as 260, 300.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The spots of the row at y from left to right.
std::vector<int> rowSpots(std::span<const BoardSpot> spots, int y) {
    std::vector<int> row;
    for (int i = 0; i < static_cast<int>(spots.size()); ++i) {
        if (spots[static_cast<std::size_t>(i)].y == y) {
            row.push_back(i);
        }
    }
    std::stable_sort(row.begin(), row.end(), [&](int a, int b) {
        return spots[static_cast<std::size_t>(a)].x < spots[static_cast<std::size_t>(b)].x;
    });
    return row;
}

int alongRow(std::span<const BoardSpot> spots, int from, int step) {
    const std::vector<int> row = rowSpots(spots, spots[static_cast<std::size_t>(from)].y);
    const auto count = static_cast<int>(row.size());
    const int at = static_cast<int>(std::find(row.begin(), row.end(), from) - row.begin());
    // n stops short of count, since a full round would only reach the start again.
    for (int n = 1; n < count; ++n) {
        // In C++ the remainder of a negative number is not positive, hence the added count: with
        // five spots, at 0 and step -1, the first try gives -1, then 4, the row's last spot.
        const int i = row[static_cast<std::size_t>(((at + step * n) % count + count) % count)];
        if (spots[static_cast<std::size_t>(i)].active) {
            return i;
        }
    }
    return from;
}

// The active spot of a row nearest to x; the left one of two as near; -1 when the row has none.
int nearestInRow(std::span<const BoardSpot> spots, int y, int x) {
    int best = -1;
    for (const int i : rowSpots(spots, y)) {
        const BoardSpot& s = spots[static_cast<std::size_t>(i)];
        // Only a strictly smaller distance replaces best: for x 100, spots at 80 and 120 are both
        // 20 away, and 80, met first, stays.
        if (s.active && (best < 0 || std::abs(s.x - x) < std::abs(spots[static_cast<std::size_t>(best)].x - x))) {
            best = i;
        }
    }
    return best;
}

int acrossRows(std::span<const BoardSpot> spots, int from, int step) {
    const std::vector<int> rows = rowsOf(spots);
    const auto count = static_cast<int>(rows.size());
    const BoardSpot& start = spots[static_cast<std::size_t>(from)];
    const int at = static_cast<int>(std::find(rows.begin(), rows.end(), start.y) - rows.begin());
    for (int n = 1; n < count; ++n) {
        const int y = rows[static_cast<std::size_t>(((at + step * n) % count + count) % count)];
        // The distance is taken from the start's x for each row tried, also after rows with no
        // active spot were passed over.
        if (const int found = nearestInRow(spots, y, start.x); found >= 0) {
            return found;
        }
    }
    return from;
}

}  // namespace

int spotInDirection(std::span<const BoardSpot> spots, int from, Arrow arrow) {
    // The walks below index spots with from unchecked, so an index out of range, as any is for an
    // empty board, goes back unchanged here.
    if (from < 0 || from >= static_cast<int>(spots.size())) {
        return from;
    }
    switch (arrow) {
    case Arrow::Left: return alongRow(spots, from, -1);
    case Arrow::Right: return alongRow(spots, from, 1);
    case Arrow::Up: return acrossRows(spots, from, -1);
    case Arrow::Down: return acrossRows(spots, from, 1);
    }
    return from;
}

}  // namespace noosle
