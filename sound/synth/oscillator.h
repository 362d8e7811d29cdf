// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waveform generators for the synthesiser's voices.

#include <cstdint>

#include "sound/synth/recipe.h"

namespace synth {

/// Pseudo-random values from a seed: the same seed gives the same values on every run and machine.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint64_t seed) : state_(seed) {}
  /// The next value, evenly spread over -1..1.
  float next();

 private:
  std::uint64_t state_;
};

/// One running waveform. It keeps its phase across frequency changes, so sweeps and arpeggio
/// steps never click. Square and saw are band-limited, which keeps them from sounding harsh.
class Oscillator {
 public:
  /// `noiseSeed` is used by the noise wave only.
  Oscillator(Wave wave, std::uint64_t noiseSeed);
  /// The next sample, in -1..1, at `hz` (0 < hz < half the sample rate). For noise, `hz` is how
  /// often a new value is drawn; 0 draws one every sample (white noise).
  float next(float hz);

 private:
  Wave wave_;
  double phase_ = 0;  // 0..1 through the current cycle
  NoiseSource noise_;
  float heldNoise_;
};

}  // namespace synth
