// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the game's output below full scale however many sounds play at once. The mixer adds
// every channel kMixHeadroom times quieter, so that several loud sounds together still fit its
// 16-bit sum instead of being clipped there; after the mix this brings the sum back up and,
// where it would pass full scale, rides its gain down with a soft knee and lets it recover
// smoothly. A sound alone passes untouched.

#include <cstdint>
#include <span>

namespace eng {

/// How many times quieter each channel is mixed: the sum of this many full-scale sounds fits.
inline constexpr int kMixHeadroom = 4;

/// The mixer's channel volume (0..MIX_MAX_VOLUME, already divided by kMixHeadroom) that plays
/// a sound at `volume` (0..1, clamped) once the limiter has brought the mix back up.
int mixerChannelVolume(float volume);

class MixLimiter {
 public:
  /// Levels up to here pass untouched: above every single clip's peak.
  static constexpr float kKnee = 0.9f;
  /// The output never passes this level (full scale 1).
  static constexpr float kCeiling = 0.98f;
  /// Time the gain takes to come most of the way back after a loud moment.
  static constexpr float kReleaseSeconds = 0.08f;

  /// For the device's sample rate and channel count (both > 0).
  MixLimiter(int sampleRate, int channels);

  /// Turns one buffer of the mixer's sum (interleaved, every channel kMixHeadroom times quieter)
  /// into what the device plays, in place. Keeps its gain from one buffer to the next.
  void process(std::span<int16_t> samples);

 private:
  int channels_;
  float release_;  // share of the way back to no gain reduction taken each frame
  float gain_ = 1;
};

}  // namespace eng
