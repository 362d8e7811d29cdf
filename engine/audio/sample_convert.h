// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns rendered or decoded sound into what the mixer plays: interleaved signed 16-bit samples
// at the device's rate and channel count, and resamples them to play at another pitch.

#include <cstdint>
#include <vector>

#include "engine/audio/pcm_buffer.h"

namespace eng {

/// Layout of the mixer's samples: interleaved signed 16-bit.
struct SampleFormat {
  int sampleRate = 44100;  ///< frames per second, > 0
  int channels = 2;        ///< samples per frame, > 0
};

/// Lowest and highest pitch a sound plays at (1 = as recorded, 2 = an octave up and half as long).
constexpr float kMinPitch = 0.125f;
constexpr float kMaxPitch = 8.0f;

/// Pitch in whole cents (1/1200 octave) after clamping to kMinPitch..kMaxPitch; NaN counts as 1.
int pitchToCents(float pitch);

/// The playback speed factor of a pitch in cents.
double centsToPitch(int cents);

/// Frames left when `frames` frames are played `step` times faster (step > 0). Never 0 for a
/// non-empty input, so a very short sound still sounds.
int resampledFrameCount(int frames, double step);

/// Reads `samples` (interleaved, `channels` > 0 per frame) at `step` input frames per output
/// frame with linear interpolation: step 2 is twice as fast and half as long.
std::vector<float> resampleLinear(const std::vector<float>& samples, int channels, double step);
std::vector<int16_t> resampleLinear(const std::vector<int16_t>& samples, int channels, double step);

/// Converts `pcm` to `format`: channels are mapped (mono is copied to every output channel,
/// several to one are averaged), the rate is converted linearly, samples are clipped to -1..1.
/// Returns no samples for an empty or malformed buffer (channels or rate not positive).
std::vector<int16_t> toDeviceSamples(const PcmBuffer& pcm, SampleFormat format);

}  // namespace eng
