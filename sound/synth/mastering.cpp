// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/synth/loudness.h"
#include "sound/synth/recipe.h"

namespace synth {

// Three passes that change a clip's samples in place: a high-pass, a fade of both ends and a gain.
// They share no state, and each assumes mono samples at kSampleRate.
void removeOffset(std::span<float> samples, bool loop) {
  // A one-pole high-pass; a loop's first round only brings the filter into its steady state.
  const double keep = 1.0 / (1.0 + 2.0 * std::numbers::pi * kOffsetCornerHz / kSampleRate);
  double in = 0, out = 0;
  for (int round = loop ? 2 : 1; round > 0; --round) {
    for (float& s : samples) {
      out = keep * (out + s - in);
      in = s;
      if (round == 1) s = static_cast<float>(out);
    }
  }
}

void fadeEdges(std::span<float> samples) {
  std::size_t fade =
      std::min(static_cast<std::size_t>(kEdgeFadeSeconds * kSampleRate), samples.size() / 2);
  // With no samples this wraps round, but `fade` is then 0 and the loop never uses it.
  std::size_t last = samples.size() - 1;
  for (std::size_t i = 0; i < fade; ++i) {
    float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[last - i] *= gain;
  }
}

void levelTo(std::span<float> samples, float loudness) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  const float measured = loudPartLoudness(samples, kSampleRate);
  if (peak <= 0 || measured <= kSilentLoudness) return;
  const float ceiling = std::pow(10.0f, kPeakCeilingDb / 20.0f);
  // The smaller gain wins: from -20 to -15 dB asks for 1.78, but a peak of 0.6 allows only 0.891 /
  // 0.6 = 1.49. The return above keeps a zero peak out of the division.
  const float scale = std::min(std::pow(10.0f, (loudness - measured) / 20.0f), ceiling / peak);
  for (float& s : samples) s *= scale;
}

}  // namespace synth
