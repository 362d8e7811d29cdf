// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "sound/synth/loudness.h"

namespace synth {
namespace {

constexpr eng::SampleFormat kStereo{44100, 2};

// `seconds` of a sine at `hz` and `level` (full scale 1), then `silence` seconds of nothing,
// as the mixer holds it: 16-bit, the same in both channels, plus `offset`; `phase` in radians.
std::vector<std::int16_t> tone(float hz, float level, double seconds, double silence = 0,
                               float offset = 0, double phase = 0) {
  const auto frames = static_cast<std::size_t>(seconds * kStereo.sampleRate);
  const auto quiet = static_cast<std::size_t>(silence * kStereo.sampleRate);
  std::vector<std::int16_t> samples;
  for (std::size_t f = 0; f < frames + quiet; ++f) {
    const double t = static_cast<double>(f) / kStereo.sampleRate;
    const double s =
        offset + (f < frames ? level * std::sin(2 * std::numbers::pi * hz * t + phase) : 0.0);
    const auto value = static_cast<std::int16_t>(std::lround(s * 32767));
    samples.push_back(value);
    samples.push_back(value);
  }
  return samples;
}

TEST(ClipFiguresTest, MeasuresLevelLoudnessAndWhereTheEnergyLies) {
  struct Case {
    const char* what;
    std::vector<std::int16_t> samples;
    float peakDb, loudness, above4k, below300;
  };
  const Case cases[] = {
      // A full-scale 1 kHz sine is the loudness scale's reference: about -3.
      {"1 kHz at full scale", tone(1000, 1.0f, 1.0), 0.0f, -3.0f, 0.0f, 0.0f},
      {"1 kHz 20 dB down", tone(1000, 0.1f, 1.0), -20.0f, -23.0f, 0.0f, 0.0f},
      // The silence after a beep is no part of how loud it is (only the blocks across its end
      // count in part: -9.0 without the pause).
      {"a beep and a long pause", tone(1000, 0.5f, 0.3, 2.0), -6.0f, -9.4f, 0.0f, 0.0f},
      // The K-weighting hears deep bass less and presence more.
      {"deep bass", tone(60, 0.5f, 1.0), -6.0f, -12.6f, 0.0f, 1.0f},
      {"hiss-high tone", tone(6000, 0.5f, 1.0), -6.0f, -5.7f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ClipFigures f = measureClip(c.samples, kStereo);
    EXPECT_NEAR(f.peakDb, c.peakDb, 0.05f);
    EXPECT_NEAR(f.loudness, c.loudness, 0.4f);
    EXPECT_NEAR(f.shareAbove4k, c.above4k, 0.01f);
    EXPECT_NEAR(f.shareBelow300, c.below300, 0.01f);
  }
}

TEST(ClipFiguresTest, SilenceAndNoSamplesMeasureSilent) {
  EXPECT_EQ(measureClip(tone(1000, 0, 0.5), kStereo).loudness, kSilentLoudness);
  const ClipFigures empty = measureClip({}, kStereo);
  EXPECT_EQ(empty.seconds, 0);
  EXPECT_EQ(empty.loudness, -120);
}

TEST(ClipFiguresTest, OffsetAndTheStepWhereALoopJoins) {
  // 100 Hz from its crest over exactly 50 cycles leads back into its start; over 50.25 cycles
  // it ends at a zero crossing and jumps to the crest.
  const ClipFigures whole =
      measureClip(tone(100, 0.5f, 0.5, 0, 0.01f, std::numbers::pi / 2), kStereo);
  EXPECT_NEAR(whole.offset, 0.01f, 1e-4f);
  EXPECT_LE(whole.joinStep, whole.usualStep);
  const ClipFigures cut = measureClip(tone(100, 0.5f, 0.5025, 0, 0, std::numbers::pi / 2), kStereo);
  EXPECT_NEAR(cut.joinStep, 0.5f, 0.01f);
  EXPECT_GT(cut.joinStep, 10 * cut.usualStep);
}

}  // namespace
}  // namespace synth
