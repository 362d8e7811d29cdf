// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace synth {
namespace {
// Blocks quieter than this take no part: the silence before and after a sound.
constexpr double kAbsoluteGateDb = -70.0;
// Blocks this far below the average of the others are the clip's quiet part.
constexpr double kRelativeGateDb = -10.0;
// The offset that makes the K-weighted power of a 1 kHz sine read as its level.
constexpr double kLoudnessOffsetDb = -0.691;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double step(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two stages of the K-weighting, derived for any sample rate from their analogue
// prototypes: a shelf of +4 dB above about 1.7 kHz (the head's effect), then a high-pass at
// about 38 Hz (the ear's weak response to deep bass).
Biquad presenceShelf(int sampleRate) {
  const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / sampleRate);
  const double vh = std::pow(10.0, gainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad bassCut(int sampleRate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / sampleRate);
  const double a0 = 1.0 + k / q + k * k;
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double toDb(double power) { return kLoudnessOffsetDb + 10.0 * std::log10(power); }

double meanOf(const std::vector<double>& powers) {
  double sum = 0;
  for (double p : powers) sum += p;
  return powers.empty() ? 0 : sum / static_cast<double>(powers.size());
}
}  // namespace

float loudPartLoudness(std::span<const float> samples, int sampleRate) {
  if (samples.empty() || sampleRate <= 0) return kSilentLoudness;
  Biquad shelf = presenceShelf(sampleRate);
  Biquad cut = bassCut(sampleRate);
  std::vector<double> squared(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double weighted = cut.step(shelf.step(samples[i]));
    squared[i] = weighted * weighted;
  }
  const auto block = std::min(
      samples.size(), static_cast<std::size_t>(std::lround(kLoudnessBlockSeconds * sampleRate)));
  const std::size_t hop = std::max<std::size_t>(1, block / 4);
  std::vector<double> powers;
  double sum = 0;
  for (std::size_t i = 0; i < block; ++i) sum += squared[i];
  for (std::size_t start = 0;; start += hop) {
    powers.push_back(sum / static_cast<double>(block));
    if (start + hop + block > samples.size()) break;
    // Slide the block by one hop.
    for (std::size_t i = start; i < start + hop; ++i) sum += squared[i + block] - squared[i];
  }
  std::erase_if(powers, [](double p) { return p <= 0 || toDb(p) < kAbsoluteGateDb; });
  if (powers.empty()) return kSilentLoudness;
  const double gate = toDb(meanOf(powers)) + kRelativeGateDb;
  std::erase_if(powers, [gate](double p) { return toDb(p) < gate; });
  return static_cast<float>(toDb(meanOf(powers)));
}

}  // namespace synth
