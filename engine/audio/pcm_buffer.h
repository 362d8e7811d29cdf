// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rendered or decoded sound as plain samples, the hand-over between the synthesiser and the mixer.

#include <vector>

namespace eng {

/// Interleaved float samples in -1..1.
struct PcmBuffer {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  int frameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  float seconds() const { return sampleRate > 0 ? static_cast<float>(frameCount()) / sampleRate : 0; }
};

}  // namespace eng
