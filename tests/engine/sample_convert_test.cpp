// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/sample_convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace eng {
namespace {

// There are 1200 cents to an octave, so pitch 2 gives 1200, and 1.0006 gives about 1.04, rounded
// to 1. Results are limited to three octaves either way: 100 would be near 7973 and becomes 3600.
// Zero and negative pitches take the lower limit, NaN means no change.
TEST(SampleConvert, PitchIsQuantisedToClampedCents) {
  struct Case {
    float pitch;
    int cents;
  };
  const Case cases[] = {{1.0f, 0},      {2.0f, 1200},  {0.5f, -1200},  {1.0006f, 1},
                        {100.0f, 3600}, {0.0f, -3600}, {-1.0f, -3600}, {NAN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(pitchToCents(c.pitch), c.cents) << "pitch " << c.pitch;
  }
  EXPECT_DOUBLE_EQ(centsToPitch(1200), 2.0);
}

TEST(SampleConvert, ResamplingScalesTheLength) {
  struct Case {
    double step;
    int frames;
  };
  // The step is the number of input frames moved per output frame, so 100 frames at step 2 give
  // 50. Step 1000 still gives one frame.
  const Case cases[] = {{1.0, 100}, {2.0, 50}, {0.5, 200}, {1000.0, 1}};
  const std::vector<int16_t> stereo(200, 7);  // 100 frames
  for (const Case& c : cases) {
    const std::vector<int16_t> out = resampleLinear(stereo, 2, c.step);
    EXPECT_EQ(out.size(), static_cast<size_t>(c.frames) * 2) << "step " << c.step;
    EXPECT_EQ(resampledFrameCount(100, c.step), c.frames);
  }
  EXPECT_TRUE(resampleLinear(std::vector<int16_t>{}, 2, 1.0).empty());
}

TEST(SampleConvert, ResamplingInterpolatesBetweenFrames) {
  const std::vector<float> ramp = {0, 1, 2, 3};
  // The last position, 3.5, has no following frame to blend with, so the final sample is repeated.
  EXPECT_EQ(resampleLinear(ramp, 1, 0.5), (std::vector<float>{0, 0.5, 1, 1.5, 2, 2.5, 3, 3}));
  EXPECT_EQ(resampleLinear(ramp, 1, 2.0), (std::vector<float>{0, 2}));
}

TEST(SampleConvert, DeviceSamplesMapChannelsAndRate) {
  PcmBuffer mono{22050, 1, {0.5f, -0.5f}};
  const std::vector<int16_t> stereo = toDeviceSamples(mono, {44100, 2});
  ASSERT_EQ(stereo.size(), 8u);  // twice the frames, two channels each
  // 0.5 * 32767 is 16383.5, which rounds to 16384.
  EXPECT_EQ(stereo[0], 16384);
  EXPECT_EQ(stereo[1], 16384);  // mono goes to both sides
  EXPECT_EQ(stereo[2], 0);      // halfway between the two input frames

  PcmBuffer twoChannels{44100, 2, {1.0f, 0.0f, -0.4f, -0.6f}};
  // Two channels are averaged into one: (1.0 + 0.0) / 2 is 0.5, and (-0.4 - 0.6) / 2 is -0.5.
  EXPECT_EQ(toDeviceSamples(twoChannels, {44100, 1}), (std::vector<int16_t>{16384, -16384}));

  PcmBuffer tooLoud{44100, 1, {1.5f, -2.0f}};
  // Samples are clamped to the range -1 to 1 before scaling, so the lowest result is -32767, not
  // -32768.
  EXPECT_EQ(toDeviceSamples(tooLoud, {44100, 1}), (std::vector<int16_t>{32767, -32767}));
}

TEST(SampleConvert, MalformedBuffersGiveNoSamples) {
  // No channels, no sample rate and no samples each give an empty result.
  const PcmBuffer cases[] = {{44100, 0, {0.1f, 0.2f}}, {0, 1, {0.1f}}, {44100, 1, {}}};
  for (const PcmBuffer& pcm : cases) {
    EXPECT_TRUE(toDeviceSamples(pcm, {44100, 2}).empty())
        << pcm.channels << " channels at " << pcm.sampleRate;
  }
}

}  // namespace
}  // namespace eng
