// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/mastering.h"

#include <algorithm>
#include <cmath>

#include "sound/synth/recipe.h"

namespace synth {

// Shapes finished samples in place, with linear ramps at both ends and one common gain for the
// peak.
void fadeEdges(std::span<float> samples) {
  std::size_t fade =
      std::min(static_cast<std::size_t>(kEdgeFadeSeconds * kSampleRate), samples.size() / 2);
  // This wraps round for an empty span, but fade is then 0 and the loop does not run.
  std::size_t last = samples.size() - 1;
  for (std::size_t i = 0; i < fade; ++i) {
    float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[last - i] *= gain;
  }
}

void normalizePeak(std::span<float> samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  if (peak <= 0) return;
  float scale = kPeakLevel / peak;
  for (float& s : samples) s *= scale;
}

}  // namespace synth
