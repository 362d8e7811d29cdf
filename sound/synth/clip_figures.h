// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures by which a clip is judged, measured on the very samples the mixer plays.

#include <cstdint>
#include <span>

#include "engine/audio/sample_convert.h"

namespace synth {

/// Where the harsh part of a timbre begins, and below which a small speaker plays little.
inline constexpr float kHarshAboveHz = 4000.0f;
inline constexpr float kDeepBelowHz = 300.0f;

struct ClipFigures {
  double seconds = 0;
  float peakDb = -120;      ///< largest magnitude, dB of full scale
  float loudness = -120;    ///< loud-part loudness (loudness.h)
  float shareAbove4k = 0;   ///< energy share above kHarshAboveHz, 0..1
  float shareBelow300 = 0;  ///< energy share below kDeepBelowHz, 0..1
  float offset = 0;         ///< mean sample value, in full scale (DC)
  /// Steps between neighbouring samples, in full scale: from the last sample to the first (the
  /// step a loop takes where it joins) and the 95th percentile of the clip's own steps.
  float joinStep = 0;
  float usualStep = 0;
};

/// Measures interleaved `samples` in `format` (the channels averaged, as one hears them).
ClipFigures measureClip(std::span<const std::int16_t> samples, eng::SampleFormat format);

}  // namespace synth
