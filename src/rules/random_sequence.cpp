/*
 * Steps one shared state: next15 advances it, the other draws are built on next15, and
 * seedFromClock supplies a start value.
 */
#include "rules/random_sequence.h"

#include <algorithm>
#include <cmath>

namespace noosle {

int RandomSequence::next15() {
    // The product wraps modulo 2^32 as the generator needs. State 1 becomes 1103527590, which
    // yields 16838.
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state / 65536u) % 32768u);
}

double RandomSequence::unit() { return next15() / 32768.0; }

int RandomSequence::choice(int n) { return static_cast<int>(unit() * n) + 1; }

// Rejection keeps every result equally likely: a plain remainder would favour the small ones.
int RandomSequence::below(int n) {
    constexpr long oneDraw = 32768;
    const bool wide = n > oneDraw;
    const long range = wide ? oneDraw * oneDraw : oneDraw;
    // For n = 6 the limit is 32766: 32766 and 32767 are drawn again, and each result keeps 5461
    // draws.
    const long limit = range - range % n;
    long value = 0;
    do {
        value = wide ? (static_cast<long>(next15()) << 15) | next15() : next15();
    } while (value >= limit);
    return static_cast<int>(value % n);
}

unsigned seedFromClock(double seconds) {
    constexpr double microsecondsPerSecond = 1e6;
    constexpr unsigned spread = 2654435761u;  // Knuth's multiplicative hash: neighbours land far apart
    const double reading = std::max(seconds, 0.0);
    const double whole = std::floor(reading);
    const auto micros = static_cast<unsigned>((reading - whole) * microsecondsPerSecond);
    // Converting a double beyond the unsigned range is undefined, so the whole seconds are reduced
    // first.
    constexpr double seedRange = 4294967296.0;
    return static_cast<unsigned>(std::fmod(whole, seedRange)) + micros * spread;
}

}  // namespace noosle
