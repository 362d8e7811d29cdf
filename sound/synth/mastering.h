// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last touches every rendered clip gets: an even peak level and click-free ends.

#include <span>

namespace synth {

/// Peak of every rendered clip: 3 dB below full scale, room for the mixer to add clips together.
inline constexpr float kPeakLevel = 0.708f;
/// No clip's peak may come closer to full scale than this, in dB of full scale.
inline constexpr float kPeakCeilingDb = -1.0f;
/// Length of the fade at each end of a one-shot clip, in seconds.
inline constexpr float kEdgeFadeSeconds = 0.004f;

/// Fades the first and last kEdgeFadeSeconds in and out, so the clip starts and ends at 0.
/// A clip shorter than two fades fades over half its length each way.
void fadeEdges(std::span<float> samples);

/// Scales the samples so that the largest magnitude is kPeakLevel. Silence stays silent.
void normalizePeak(std::span<float> samples);

}  // namespace synth
