// The three click effects and the background tune.
#pragma once

#include "sounds/wav_writer.h"

namespace noosle::tools {

constexpr int effectRate = 44100;
constexpr int tuneRate = 22050;

Samples makePressDown();  // a soft click when a button goes down
Samples makeActive();     // a bright rising chime for a completed click
Samples makeInactive();   // a dull double thud for a refused click
// One loop whose end joins its start: notes that ring past the end continue at the beginning.
Samples makeTune();

}  // namespace noosle::tools
