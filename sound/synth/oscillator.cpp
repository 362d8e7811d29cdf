// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/oscillator.h"

#include <cmath>

#include "engine/core/math.h"

namespace synth {
namespace {
// Smooths a waveform's jump at phase 0 over one sample each side (the "polyBLEP" correction).
double polyBlep(double phase, double step) {
  if (phase < step) {
    double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

float NoiseSource::next() {
  // splitmix64: tiny, fast and well spread.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(static_cast<double>(z >> 11) * 0x1.0p-53 * 2.0 - 1.0);
}

Oscillator::Oscillator(Wave wave, std::uint64_t noiseSeed)
    : wave_(wave), noise_(noiseSeed), heldNoise_(noise_.next()) {}

float Oscillator::next(float hz) {
  double step = static_cast<double>(hz) / kSampleRate;
  double p = phase_;
  double value = 0;
  switch (wave_) {
    case Wave::sine:
      value = std::sin(2.0 * eng::kPi * p);
      break;
    // Shifted so that it starts at 0 and rises, like the sine.
    case Wave::triangle:
      value = 4.0 * std::abs(std::fmod(p + 0.75, 1.0) - 0.5) - 1.0;
      break;
    case Wave::square:
      value = (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, step) - polyBlep(std::fmod(p + 0.5, 1.0), step);
      break;
    case Wave::saw:
      value = 2.0 * p - 1.0 - polyBlep(p, step);
      break;
    case Wave::noise:
      if (hz <= 0 || p + step >= 1.0) heldNoise_ = noise_.next();
      value = heldNoise_;
      break;
  }
  phase_ = std::fmod(p + step, 1.0);
  return static_cast<float>(value);
}

}  // namespace synth
