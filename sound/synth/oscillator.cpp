// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
    : wave_(wave), noise_(noiseSeed), noiseFrom_(noise_.next()), noiseTo_(noise_.next()) {}

double Oscillator::Softener::step(double x, double hz) {
  const double corner =
      std::clamp(kSoftCornerHarmonic * hz, double{kSoftCornerMinHz}, double{kSoftCornerMaxHz});
  if (corner != cornerHz) {
    cornerHz = corner;
    const double g = std::tan(std::numbers::pi * corner / kSampleRate);
    const double damping = std::numbers::sqrt2;  // Butterworth: no bump at the corner
    a1 = 1.0 / (1.0 + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
  }
  const double v3 = x - state2;
  const double v1 = a1 * state1 + a2 * v3;
  const double v2 = state2 + a2 * state1 + a3 * v3;
  state1 = 2.0 * v1 - state1;
  state2 = 2.0 * v2 - state2;
  return v2;
}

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
      value = softener_.step(
          (p < 0.5 ? 1.0 : -1.0) + polyBlep(p, step) - polyBlep(std::fmod(p + 0.5, 1.0), step), hz);
      break;
    case Wave::saw:
      value = softener_.step(2.0 * p - 1.0 - polyBlep(p, step), hz);
      break;
    case Wave::noise:
      if (hz <= 0) {
        value = noise_.next();
        break;
      }
      // Gliding, not stepping: a held value would jump at every draw, a click each time.
      value = noiseFrom_ + (noiseTo_ - noiseFrom_) * p;
      if (p + step >= 1.0) {
        noiseFrom_ = noiseTo_;
        noiseTo_ = noise_.next();
      }
      break;
  }
  phase_ = std::fmod(p + step, 1.0);
  return static_cast<float>(value);
}

}  // namespace synth
