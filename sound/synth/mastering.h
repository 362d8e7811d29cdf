// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The last touches every rendered clip gets: no offset, click-free ends, and the loudness of
// its family with its peaks kept clear of full scale.

#include <span>

namespace synth {

/// No clip's peak comes closer to full scale than this, in dB of full scale.
inline constexpr float kPeakCeilingDb = -1.0f;
/// Length of the fade at each end of a one-shot clip, in seconds.
inline constexpr float kEdgeFadeSeconds = 0.004f;
/// Corner of the filter that takes the offset (DC) and the slow drift below hearing out, in Hz.
inline constexpr float kOffsetCornerHz = 20.0f;

/// Takes out the offset and what lies below kOffsetCornerHz. A loop is filtered as it plays,
/// round and round, so its end still leads into its start.
void removeOffset(std::span<float> samples, bool loop);

/// Fades the first and last kEdgeFadeSeconds in and out, so the clip starts and ends at 0.
/// A clip shorter than two fades fades over half its length each way.
void fadeEdges(std::span<float> samples);

/// Scales the samples to the loud-part loudness `loudness` (loudness.h), or less where that
/// would bring a peak above kPeakCeilingDb. Silence stays silent.
void levelTo(std::span<float> samples, float loudness);

}  // namespace synth
