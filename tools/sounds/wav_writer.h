// 16-bit PCM mono WAV files from float samples in -1..1.
#pragma once

#include <string>
#include <vector>

namespace noosle::tools {

using Samples = std::vector<float>;

// Scales the samples so that the loudest one reaches `peak` (below 1, so nothing clips).
void normalise(Samples& samples, float peak);
bool writeWav(const std::string& path, int sampleRate, const Samples& samples);

}  // namespace noosle::tools
