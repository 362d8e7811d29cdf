// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/sample_convert.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace eng {

// Rounds pitches to whole cents and back, and reworks sample buffers for another speed or layout.
// Both resampleLinear overloads share one template, which reads the input at fractional frame
// positions. toDeviceSamples chains the steps: it maps channels, resamples only when the rates
// differ, and narrows to 16 bits last, so interpolation runs on floats. Nothing is kept between
// calls.
int pitchToCents(float pitch) {
  if (std::isnan(pitch)) return 0;
  const float clamped = std::clamp(pitch, kMinPitch, kMaxPitch);
  // An octave is 1200 cents: pitch 2 gives 1200, 0.5 gives -1200, and the clamp bounds the result
  // to -3600..3600.
  return static_cast<int>(std::lround(1200.0 * std::log2(static_cast<double>(clamped))));
}

double centsToPitch(int cents) { return std::exp2(cents / 1200.0); }

int resampledFrameCount(int frames, double step) {
  // Written as !(step > 0) so that NaN is rejected too; step <= 0 would let it through.
  if (frames <= 0 || !(step > 0)) return 0;
  // 100 frames at step 2 give 50; 3 frames at step 8 round to 0 and are raised to 1.
  return std::max(1, static_cast<int>(std::lround(frames / step)));
}

namespace {

template <typename Sample>
std::vector<Sample> resample(const std::vector<Sample>& samples, int channels, double step) {
  if (channels <= 0) return {};
  const int inFrames = static_cast<int>(samples.size()) / channels;
  const int outFrames = resampledFrameCount(inFrames, step);
  std::vector<Sample> out(static_cast<size_t>(outFrames) * channels);
  for (int i = 0; i < outFrames; ++i) {
    const double position = i * step;
    // At step 0.5, output frame 3 reads position 1.5, halfway between input frames 1 and 2. At the
    // end `second` stays on the last frame, which is then repeated instead of reading past the
    // input.
    const int first = std::min(static_cast<int>(position), inFrames - 1);
    const int second = std::min(first + 1, inFrames - 1);
    const double weight = position - first;
    for (int c = 0; c < channels; ++c) {
      const double a = samples[static_cast<size_t>(first) * channels + c];
      const double b = samples[static_cast<size_t>(second) * channels + c];
      const double mixed = a + (b - a) * std::clamp(weight, 0.0, 1.0);
      if constexpr (std::is_integral_v<Sample>) {
        out[static_cast<size_t>(i) * channels + c] = static_cast<Sample>(std::lround(mixed));
      } else {
        out[static_cast<size_t>(i) * channels + c] = static_cast<Sample>(mixed);
      }
    }
  }
  return out;
}

// Maps one frame's channels: mono fans out, many-to-one averages, otherwise channel by channel.
std::vector<float> mapChannels(const PcmBuffer& pcm, int outChannels) {
  const int frames = pcm.frameCount();
  std::vector<float> out(static_cast<size_t>(frames) * outChannels);
  for (int f = 0; f < frames; ++f) {
    const float* in = &pcm.samples[static_cast<size_t>(f) * pcm.channels];
    float* dst = &out[static_cast<size_t>(f) * outChannels];
    if (outChannels == 1) {
      float sum = 0;
      for (int c = 0; c < pcm.channels; ++c) sum += in[c];
      dst[0] = sum / pcm.channels;
    } else {
      // The modulo repeats inputs when there are too few (2 to 4 gives 0, 1, 0, 1) and leaves out
      // the surplus when there are too many (3 to 2 gives 0, 1).
      for (int c = 0; c < outChannels; ++c) dst[c] = in[c % pcm.channels];
    }
  }
  return out;
}

}  // namespace

std::vector<float> resampleLinear(const std::vector<float>& samples, int channels, double step) {
  return resample(samples, channels, step);
}

std::vector<int16_t> resampleLinear(const std::vector<int16_t>& samples, int channels,
                                    double step) {
  return resample(samples, channels, step);
}

std::vector<int16_t> toDeviceSamples(const PcmBuffer& pcm, SampleFormat format) {
  if (pcm.channels <= 0 || pcm.sampleRate <= 0 || format.channels <= 0 || format.sampleRate <= 0 ||
      pcm.frameCount() == 0) {
    return {};
  }
  std::vector<float> mapped = mapChannels(pcm, format.channels);
  if (pcm.sampleRate != format.sampleRate) {
    // The step is input rate over output rate: 22050 to 44100 gives 0.5, so twice as many frames.
    mapped = resampleLinear(mapped, format.channels,
                            static_cast<double>(pcm.sampleRate) / format.sampleRate);
  }
  std::vector<int16_t> out(mapped.size());
  std::transform(mapped.begin(), mapped.end(), out.begin(), [](float s) {
    const float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends within 16 bits: 1 becomes 32767 and -1 becomes -32767.
    return static_cast<int16_t>(std::lround(clipped * 32767.0f));
  });
  return out;
}

}  // namespace eng
