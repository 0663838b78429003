// The random sequence a game draws from: the program seeds it once at start-up and every game after draws on
// from where the last stopped; a test seeds its own.
#pragma once

namespace noosle {

// The classic 15-bit linear congruential generator: a seed gives the same sequence on every machine, which
// keeps seeded games in tests repeatable.
class RandomSequence {
public:
    static constexpr unsigned firstState = 1;

    RandomSequence() = default;
    explicit RandomSequence(unsigned seed) : state(seed) {}

    int next15();  // 0..32767
    double unit();  // 0 <= r < 1, with 15 bits as on the platform the game was made for
    int choice(int n);  // floor(r * n) + 1
    // 0..n-1, each exactly equally likely (n >= 1, up to 2^30); draws as many values as it needs.
    int below(int n);

    bool operator==(const RandomSequence&) const = default;

private:
    unsigned state = firstState;
};

// A seed from a clock reading in seconds: the whole seconds as they are, the microseconds spread over all
// bits, so that two games started within one second still get different orders.
unsigned seedFromClock(double seconds);

}  // namespace noosle
