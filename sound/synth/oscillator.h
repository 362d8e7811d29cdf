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

/// Square and saw keep their harmonics up to this many times the note's frequency, then fade
/// them (12 dB an octave), the corner kept between kSoftCornerMinHz and kSoftCornerMaxHz: a
/// low note keeps enough harmonics for a small speaker, a high one none of the hiss.
inline constexpr float kSoftCornerHarmonic = 6.0f;
inline constexpr float kSoftCornerMinHz = 1500.0f;
inline constexpr float kSoftCornerMaxHz = 3000.0f;

/// One running waveform. It keeps its phase across frequency changes, so sweeps and arpeggio
/// steps never click. Square and saw are band-limited and softened (see kSoftCornerHarmonic);
/// noise glides from one drawn value to the next instead of stepping.
class Oscillator {
 public:
  /// `noiseSeed` is used by the noise wave only.
  Oscillator(Wave wave, std::uint64_t noiseSeed);
  /// The next sample, about -1..1, at `hz` (0 < hz < half the sample rate). For noise, `hz` is
  /// how often a new value is drawn; 0 draws one every sample (white noise).
  float next(float hz);

 private:
  // A two-pole low-pass whose corner follows the note (a state-variable filter, which stays
  // smooth while the corner moves).
  struct Softener {
    double cornerHz = 0;
    double a1 = 0, a2 = 0, a3 = 0;
    double state1 = 0, state2 = 0;
    double step(double x, double hz);
  };

  Wave wave_;
  double phase_ = 0;  // 0..1 through the current cycle
  NoiseSource noise_;
  float noiseFrom_;  // the value drawn before, which the noise glides away from
  float noiseTo_;    // the value it glides towards
  Softener softener_;
};

}  // namespace synth
