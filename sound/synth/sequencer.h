// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns a step sequence into voices on the clip's time line.

#include <vector>

#include "sound/synth/recipe.h"

namespace synth {

/// Length of the sequence in frames: exactly its bars, rounded once so that a loop never drifts.
int sequenceFrameCount(const Sequence& sequence);

/// Every note of every track, each pattern repeated to fill the sequence, as voices.
std::vector<Voice> sequenceVoices(const Sequence& sequence);

}  // namespace synth
