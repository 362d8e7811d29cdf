// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How loud a clip sounds, the way loudness meters judge it: the samples K-weighted (the ear's
// lesser weight for deep bass and its greater one for presence, as broadcast meters use), and
// only the loud part of the clip counted, so that a short beep and a long tune with pauses
// compare by what one hears of them.

#include <span>

namespace synth {

/// Loudness of silence: lower than any clip that makes a sound.
inline constexpr float kSilentLoudness = -120.0f;
/// Length of the blocks whose loudness is averaged, in seconds. A clip shorter than a block
/// is one block.
inline constexpr float kLoudnessBlockSeconds = 0.1f;

/// Loud-part loudness of mono `samples` at `sampleRate`, in dB of the K-weighted scale
/// (a full-scale 1 kHz sine measures about -3): the power of the blocks of kLoudnessBlockSeconds
/// (overlapping by three quarters) that are no more than 10 dB below the average block,
/// averaged. kSilentLoudness for silence or no samples.
float loudPartLoudness(std::span<const float> samples, int sampleRate);

}  // namespace synth
