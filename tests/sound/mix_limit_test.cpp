// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/mix_limiter.h"
#include "sound/synth/clip_family.h"
#include "sound/synth/clip_lookup.h"

namespace synth {
namespace {

constexpr eng::SampleFormat kDevice{44100, 2};
constexpr int kFullScale = 32768;

struct Clip {
  std::string name;
  std::vector<int16_t> samples;  // as the mixer gets them
  std::size_t peakAt = 0;        // the sample of the largest positive value
  int peak = 0;
};

std::vector<Clip> gameClips() {
  SynthCache cache(PLOMET_TEST_SYNTH_CACHE);
  std::vector<Clip> clips;
  for (const auto& entry : std::filesystem::directory_iterator(PLOMET_SOURCE_ASSETS "/audio")) {
    const std::string name = entry.path().stem().string();
    ClipSource source = resolveClip(PLOMET_SOURCE_ASSETS, name, cache);
    EXPECT_TRUE(source.recipe) << source.error;
    if (!source.recipe) continue;
    Clip clip{name, source.recipe->deviceSamples(kDevice)};
    const auto peak = std::max_element(clip.samples.begin(), clip.samples.end());
    clip.peakAt = static_cast<std::size_t>(peak - clip.samples.begin()) / 2 * 2;
    clip.peak = *peak;
    clips.push_back(std::move(clip));
  }
  std::sort(clips.begin(), clips.end(),
            [](const Clip& a, const Clip& b) { return a.peak > b.peak; });
  return clips;
}

// The worst the game can play: the loudest music at full volume, and over it the two loudest
// clips and the loudest once more, restarted, all at the offsets where their peaks meet the
// music's. Mixed as SDL_mixer mixes its channels (SDL's own mixing at each channel's volume),
// then through the limiter the mixer's post-mix stage runs.
TEST(MixLimitTest, TheLoudestMusicAndClipsAtTheirWorstOffsetsStayBelowFullScale) {
  const std::vector<Clip> clips = gameClips();
  const auto music = std::find_if(clips.begin(), clips.end(), [](const Clip& c) {
    return familyOfClip(c.name) == ClipFamily::music;
  });
  ASSERT_NE(music, clips.end());
  std::vector<const Clip*> over;
  for (const Clip& clip : clips) {
    if (familyOfClip(clip.name) != ClipFamily::music && over.size() < 2) over.push_back(&clip);
  }
  ASSERT_EQ(over.size(), 2u);
  over.push_back(over.front());

  // Two seconds of the looping music around its peak, the clips' peaks at the window's middle.
  const std::size_t window = 2 * 2 * kDevice.sampleRate, middle = window / 2;
  const std::size_t musicLength = music->samples.size();
  std::vector<std::vector<int16_t>> sources(1, std::vector<int16_t>(window));
  for (std::size_t i = 0; i < window; ++i) {
    sources[0][i] = music->samples[(music->peakAt + musicLength - middle + i) % musicLength];
  }
  for (const Clip* clip : over) {
    std::vector<int16_t> placed(window, 0);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) {
      const std::ptrdiff_t at =
          static_cast<std::ptrdiff_t>(middle + i) - static_cast<std::ptrdiff_t>(clip->peakAt);
      if (at >= 0 && at < static_cast<std::ptrdiff_t>(window)) placed[at] = clip->samples[i];
    }
    sources.push_back(std::move(placed));
  }

  std::vector<int16_t> mix(window, 0);
  double truePeak = 0;
  for (std::size_t i = 0; i < window; ++i) {
    double sum = 0;
    for (const auto& source : sources) sum += source[i];
    truePeak = std::max(truePeak, std::abs(sum) / kFullScale);
  }
  for (const auto& source : sources) {
    SDL_MixAudioFormat(
        reinterpret_cast<Uint8*>(mix.data()), reinterpret_cast<const Uint8*>(source.data()),
        AUDIO_S16SYS, static_cast<Uint32>(window * sizeof(int16_t)), eng::mixerChannelVolume(1.0f));
  }
  SCOPED_TRACE(music->name + " with " + over[0]->name + ", " + over[1]->name + " and " +
               over[2]->name);
  EXPECT_GT(truePeak, 1.2) << "without the limiter this mix would clip";
  int mixPeak = 0;
  for (int16_t s : mix) mixPeak = std::max(mixPeak, std::abs(int{s}));
  EXPECT_LT(mixPeak, 32767) << "the mixer's own sum never clips";

  std::vector<int16_t> out = mix;
  eng::MixLimiter limiter(kDevice.sampleRate, kDevice.channels);
  // In buffers of the device's size, as the mixer hands them over.
  for (std::size_t at = 0; at < window; at += 1024) {
    limiter.process(std::span(out).subspan(at, std::min<std::size_t>(1024, window - at)));
  }
  int outPeak = 0;
  for (int16_t s : out) outPeak = std::max(outPeak, std::abs(int{s}));
  EXPECT_LE(outPeak, std::lround(eng::MixLimiter::kCeiling * kFullScale) + eng::kMixHeadroom);
  // Before the first clip starts the music passes as it is (to the headroom's rounding).
  std::size_t firstClip = window;
  for (std::size_t s = 1; s < sources.size(); ++s) {
    const auto nonZero =
        std::find_if(sources[s].begin(), sources[s].end(), [](int16_t v) { return v != 0; });
    firstClip = std::min(firstClip, static_cast<std::size_t>(nonZero - sources[s].begin()));
  }
  ASSERT_GT(firstClip, 0u);
  for (std::size_t i = 0; i < firstClip; ++i)
    ASSERT_NEAR(out[i], sources[0][i], eng::kMixHeadroom) << i;
}

}  // namespace
}  // namespace synth
