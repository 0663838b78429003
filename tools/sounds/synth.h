// The few building blocks the sounds are made of.
#pragma once

#include <cmath>
#include <cstdint>

namespace noosle::tools {

constexpr float twoPi = 6.2831853f;

inline float midiToHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// A quick rise, then an exponential fall: no click at the start, a natural ring-out.
inline float pluckEnvelope(float t, float attack, float decay) {
    if (t < 0) {
        return 0;
    }
    const float rise = t < attack ? t / attack : 1.0f;
    return rise * std::exp(-t / decay);
}

// Our own noise, the same on every machine.
class Noise {
public:
    float next() {
        state = state * 1103515245u + 12345u;
        return static_cast<float>((state >> 9) & 0x3FFF) / 8192.0f - 1.0f;
    }

private:
    std::uint32_t state = 2024;
};

}  // namespace noosle::tools
