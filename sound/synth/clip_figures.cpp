// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/clip_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/synth/band_energy.h"
#include "sound/synth/loudness.h"

namespace synth {
namespace {
// Mixes interleaved 16-bit samples down to one mono track and reads the figures from it. One pass
// over the frames builds the track along with the peak and the sum behind the offset; loudness and
// band shares are then measured on the finished track, and the steps between neighbours come last.
// A format without channels or rate, or input without one whole frame, returns the defaults of
// ClipFigures.
constexpr float kFullScale = 32768.0f;
constexpr double kUsualStepPercentile = 0.95;

float toDb(float magnitude) { return magnitude > 0 ? 20.0f * std::log10(magnitude) : -120.0f; }
}  // namespace

ClipFigures measureClip(std::span<const std::int16_t> samples, eng::SampleFormat format) {
  ClipFigures figures;
  if (format.channels <= 0 || format.sampleRate <= 0) return figures;
  const std::size_t frames = samples.size() / static_cast<std::size_t>(format.channels);
  if (frames == 0) return figures;
  std::vector<float> mono(frames);
  float peak = 0;
  double sum = 0;
  for (std::size_t f = 0; f < frames; ++f) {
    float mixed = 0;
    for (int c = 0; c < format.channels; ++c) {
      const float s = samples[f * format.channels + c] / kFullScale;
      // Taken before the channels are mixed: 0.8 and -0.8 in one frame average to 0, yet the peak
      // reads 0.8.
      peak = std::max(peak, std::abs(s));
      mixed += s;
    }
    mono[f] = mixed / static_cast<float>(format.channels);
    sum += mono[f];
  }
  figures.seconds = static_cast<double>(frames) / format.sampleRate;
  figures.peakDb = toDb(peak);
  figures.loudness = loudPartLoudness(mono, format.sampleRate);
  const BandShares shares = bandShares(mono, format.sampleRate, kHarshAboveHz, kDeepBelowHz);
  figures.shareAbove4k = shares.above;
  figures.shareBelow300 = shares.below;
  figures.offset = static_cast<float>(sum / static_cast<double>(frames));
  figures.joinStep = std::abs(mono.front() - mono.back());
  if (frames > 1) {
    std::vector<float> steps(frames - 1);
    for (std::size_t f = 1; f < frames; ++f) steps[f - 1] = std::abs(mono[f] - mono[f - 1]);
    const auto at =
        static_cast<std::size_t>(kUsualStepPercentile * static_cast<double>(steps.size() - 1));
    // 101 frames give 100 steps, so `at` is 94 (0.95 × 99, cut); a partial sort is enough to put
    // the right step there.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(at), steps.end());
    figures.usualStep = steps[at];
  }
  return figures;
}

}  // namespace synth
