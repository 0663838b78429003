// A light music-box tune in C major over I–vi–IV–V: melody, arpeggio and bass, 16 bars
// (the middle four without melody, as a breather), 30 seconds at 128 beats a minute.
#include <array>
#include <cmath>
#include <vector>

#include "sounds/sounds.h"
#include "sounds/synth.h"

namespace noosle::tools {
namespace {

constexpr int samplesPerEighth = 5168;  // 128 beats a minute at 22050 Hz, rounded to whole samples
constexpr int eighthsPerBar = 8;
constexpr int bars = 16;
constexpr int loopLength = samplesPerEighth * eighthsPerBar * bars;
constexpr float tunePeak = 0.7f;

struct Note {
    int eighth;   // start, in eighths from the start of the loop
    int midi;
    int length;   // in eighths
};

// C, Am, F, G: root position, from the bass upward.
constexpr std::array<std::array<int, 4>, 4> chords = {{{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}}};

// Eight bars of melody as (midi, quarters); played in bars 1–8 and again in 13–16 (its second half).
constexpr std::array<std::array<int, 2>, 28> melody = {{
    {76, 1}, {79, 1}, {84, 1}, {79, 1}, {81, 1}, {84, 1}, {76, 2}, {77, 1}, {81, 1}, {84, 1},
    {81, 1}, {79, 2}, {83, 1}, {86, 1}, {88, 1}, {86, 1}, {84, 1}, {79, 1}, {81, 2}, {84, 1},
    {81, 1}, {77, 1}, {79, 1}, {81, 1}, {84, 1}, {86, 1}, {83, 1}, {79, 2}}};

// A note of the loop: whatever rings past the end is added at the beginning.
void addNote(std::vector<float>& loop, const Note& n, float gain, float decay, float brightness) {
    const float hz = midiToHz(n.midi);
    const int start = n.eighth * samplesPerEighth;
    const int ring = static_cast<int>(decay * 6 * tuneRate);
    for (int i = 0; i < ring; ++i) {
        const float t = static_cast<float>(i) / tuneRate;
        const float env = pluckEnvelope(t, 0.004f, decay);
        const float wave = std::sin(twoPi * hz * t) + brightness * std::sin(twoPi * 2 * hz * t) +
                           brightness * 0.4f * std::sin(twoPi * 3 * hz * t);
        loop[static_cast<std::size_t>((start + i) % loopLength)] += gain * env * wave;
    }
}

std::vector<Note> melodyFrom(int firstBar, int firstNote, int lastNote) {
    std::vector<Note> notes;
    int eighth = firstBar * eighthsPerBar;
    for (int i = firstNote; i < lastNote; ++i) {
        notes.push_back({eighth, melody[i][0], melody[i][1] * 2});
        eighth += melody[i][1] * 2;
    }
    return notes;
}

void addAccompaniment(std::vector<float>& loop) {
    constexpr std::array<int, eighthsPerBar> arpeggio = {0, 1, 2, 3, 2, 1, 2, 1};
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = chords[bar % 4];
        for (int e = 0; e < eighthsPerBar; ++e) {
            addNote(loop, {bar * eighthsPerBar + e, chord[arpeggio[e]] + 12, 1}, 0.12f, 0.22f, 0.3f);
        }
        addNote(loop, {bar * eighthsPerBar, chord[0] - 12, 4}, 0.32f, 0.45f, 0.5f);
        addNote(loop, {bar * eighthsPerBar + 4, chord[0] - 5, 4}, 0.24f, 0.4f, 0.5f);
    }
}

}  // namespace

Samples makeTune() {
    std::vector<float> loop(loopLength, 0.0f);
    addAccompaniment(loop);
    constexpr int notesOfFirstHalf = 14;
    constexpr int notesOfAll = static_cast<int>(melody.size());
    for (const Note& n : melodyFrom(0, 0, notesOfAll)) {
        addNote(loop, n, 0.32f, 0.35f, 0.15f);
    }
    for (const Note& n : melodyFrom(12, notesOfFirstHalf, notesOfAll)) {
        addNote(loop, n, 0.32f, 0.35f, 0.15f);
    }
    normalise(loop, tunePeak);
    return loop;
}

}  // namespace noosle::tools
