// The wall clock's second of the day, as the player's desktop shows it: what the game's clock counts.
#pragma once

namespace noosle {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

}  // namespace noosle
