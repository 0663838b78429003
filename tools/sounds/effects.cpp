/*
 * Each effect starts as a silent buffer of fixed length, gets decaying sine waves (and, for the
 * press, noise) sample by sample, and leaves through finished, which fades the end and sets the
 * loudness. Layers may overlap and sum to any level, since only that last step fixes the peak.
 */
#include <cmath>

#include "sounds/sounds.h"
#include "sounds/synth.h"

namespace noosle::tools {
namespace {

constexpr float effectPeak = 0.6f;
constexpr float endFadeSeconds = 0.004f;

Samples blank(float seconds) { return Samples(static_cast<std::size_t>(seconds * effectRate), 0.0f); }

// The last few milliseconds fall to silence, so the sound never stops on a step.
void fadeOutEnd(Samples& s) {
    // 0.004 s at 44100 Hz gives 176 samples: the very last is multiplied by 0, the one before it
    // by 1/176.
    const auto fade = static_cast<std::size_t>(endFadeSeconds * effectRate);
    for (std::size_t i = 0; i < fade && i < s.size(); ++i) {
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

void addTone(Samples& s, float start, float hz, float gain, float decay, float overtone) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / effectRate - start;
        // Before the tone's start t is negative and the envelope 0, so earlier samples stay as
        // they are.
        const float env = pluckEnvelope(t, 0.003f, decay);
        if (env > 0) {
            s[i] += gain * env * (std::sin(twoPi * hz * t) + overtone * std::sin(twoPi * 2 * hz * t));
        }
    }
}

Samples finished(Samples s) {
    // Fade before scaling, so that the peak is measured on the samples that are kept.
    fadeOutEnd(s);
    normalise(s, effectPeak);
    return s;
}

}  // namespace

Samples makePressDown() {
    Samples s = blank(0.06f);
    Noise noise;
    float low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / effectRate;
        low += 0.25f * (noise.next() - low);  // soften the noise to a tap
        s[i] = low * std::exp(-t / 0.006f) + 0.6f * std::sin(twoPi * 190 * t) * pluckEnvelope(t, 0.001f, 0.012f);
    }
    return finished(s);
}

Samples makeActive() {
    Samples s = blank(0.24f);
    addTone(s, 0.0f, midiToHz(88), 0.6f, 0.05f, 0.25f);   // E6
    addTone(s, 0.07f, midiToHz(93), 0.7f, 0.07f, 0.25f);  // A6
    return finished(s);
}

Samples makeInactive() {
    Samples s = blank(0.26f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / effectRate;
        for (float start : {0.0f, 0.12f}) {
            const float local = t - start;
            const float env = pluckEnvelope(local, 0.004f, 0.035f);
            // Falls by 40 for each 0.1 s of the thud: 150 at its start, 130 after 0.05 s.
            const float hz = 150 - 40 * std::fmax(local, 0.0f) / 0.1f;
            const float phase = twoPi * hz * local;
            s[i] += env * (std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.12f * std::sin(5 * phase));
        }
    }
    return finished(s);
}

}  // namespace noosle::tools
