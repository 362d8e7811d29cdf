// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/mix_limiter.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kFullScale = 32768.0f;

// The level a frame of `level` leaves with, before the gain's release: itself up to the knee,
// then bending smoothly towards the ceiling, which it never reaches.
float kneeLevel(float level) {
  if (level <= MixLimiter::kKnee) return level;
  const float room = MixLimiter::kCeiling - MixLimiter::kKnee;
  return MixLimiter::kKnee + room * std::tanh((level - MixLimiter::kKnee) / room);
}
}  // namespace

int mixerChannelVolume(float volume) {
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME / kMixHeadroom));
}

MixLimiter::MixLimiter(int sampleRate, int channels)
    : channels_(std::max(channels, 1)),
      release_(1.0f -
               std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {}

void MixLimiter::process(std::span<int16_t> samples) {
  const auto channels = static_cast<std::size_t>(channels_);
  for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
    float level = 0;
    for (std::size_t c = 0; c < channels; ++c) {
      level = std::max(level, std::abs(static_cast<float>(samples[frame + c])));
    }
    level *= kMixHeadroom / kFullScale;
    const float wanted = level > kKnee ? kneeLevel(level) / level : 1.0f;
    // Down at once, so no frame passes the ceiling; back up gently, so the music does not pump.
    gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
    const float scale = gain_ * kMixHeadroom;
    for (std::size_t c = 0; c < channels; ++c) {
      samples[frame + c] = static_cast<int16_t>(std::lround(samples[frame + c] * scale));
    }
  }
}

}  // namespace eng
