// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/mix_limiter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng {
namespace {

constexpr int kRate = 44100;

// A stereo buffer as the mixer sums it: a 500 Hz sine of `level` (full scale 1) for `seconds`,
// added through SDL's own mixing at the channel volume of a sound at full volume.
std::vector<int16_t> mixed(const std::vector<float>& levels, double seconds) {
  std::vector<int16_t> sum(static_cast<std::size_t>(seconds * kRate) * 2, 0);
  for (float level : levels) {
    std::vector<int16_t> sound(sum.size());
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double t = static_cast<double>(i / 2) / kRate;
      sound[i] = static_cast<int16_t>(
          std::lround(level * 32767 * std::sin(2 * std::numbers::pi * 500 * t)));
    }
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(sum.data()),
                       reinterpret_cast<const Uint8*>(sound.data()), AUDIO_S16SYS,
                       static_cast<Uint32>(sum.size() * 2), mixerChannelVolume(1.0f));
  }
  return sum;
}

float peakOf(const std::vector<int16_t>& samples, std::size_t from = 0) {
  int peak = 0;
  for (std::size_t i = from; i < samples.size(); ++i)
    peak = std::max(peak, std::abs(int{samples[i]}));
  return peak / 32768.0f;
}

TEST(MixLimiter, ASoundAlonePassesAndASumNeverReachesFullScale) {
  struct Case {
    std::vector<float> levels;  // sounds playing together
    float peak;                 // what the output peaks at
  };
  const Case cases[] = {
      {{0.3f}, 0.3f},
      {{0.891f}, 0.891f},  // a clip at its ceiling of -1 dBFS
      {{0.5f, 0.3f}, 0.8f},
      {{0.891f, 0.891f}, MixLimiter::kCeiling},
      {{0.891f, 0.891f, 0.891f, 0.891f}, MixLimiter::kCeiling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels.size());
    std::vector<int16_t> samples = mixed(c.levels, 0.5);
    MixLimiter limiter(kRate, 2);
    limiter.process(samples);
    EXPECT_NEAR(peakOf(samples), c.peak, 0.01f);
    EXPECT_LT(peakOf(samples), MixLimiter::kCeiling + 1e-4f);
  }
}

TEST(MixLimiter, TheGainComesBackAfterALoudMomentAcrossBuffers) {
  MixLimiter limiter(kRate, 2);
  std::vector<int16_t> loud = mixed({0.891f, 0.891f, 0.891f}, 0.1);
  limiter.process(loud);
  // The next buffers hold a quiet sound: held down at first, itself again half a second later.
  std::vector<int16_t> quiet = mixed({0.3f}, 0.1);
  std::vector<int16_t> first = quiet;
  limiter.process(first);
  EXPECT_LT(peakOf(first), 0.25f);
  std::vector<int16_t> later;
  for (int i = 0; i < 5; ++i) {
    later = quiet;
    limiter.process(later);
  }
  EXPECT_NEAR(peakOf(later), 0.3f, 0.005f);
}

TEST(MixLimiter, ChannelVolumesLeaveTheHeadroom) {
  EXPECT_EQ(mixerChannelVolume(1.0f), MIX_MAX_VOLUME / kMixHeadroom);
  EXPECT_EQ(mixerChannelVolume(0.5f), MIX_MAX_VOLUME / kMixHeadroom / 2);
  EXPECT_EQ(mixerChannelVolume(2.0f), MIX_MAX_VOLUME / kMixHeadroom);
  EXPECT_EQ(mixerChannelVolume(-1.0f), 0);
  EXPECT_EQ(mixerChannelVolume(NAN), 0);
}

}  // namespace
}  // namespace eng
