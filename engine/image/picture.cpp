// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/image/picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

// The source pixels that make up one output pixel along one axis, with their weights.
struct Taps {
  int first = 0;
  std::vector<float> weights;  // sum to 1
};

// Tent-filter taps for resampling `inSize` pixels to `outSize`. The tent is widened by the
// shrink factor, so when shrinking every source pixel contributes; when enlarging this is
// plain bilinear interpolation between the two nearest pixel centres.
std::vector<Taps> tentTaps(int inSize, int outSize) {
  const double scale = static_cast<double>(inSize) / outSize;
  const double filterScale = std::max(scale, 1.0);
  std::vector<Taps> taps(static_cast<std::size_t>(outSize));
  for (int i = 0; i < outSize; ++i) {
    const double centre = (i + 0.5) * scale;
    const int first = std::max(static_cast<int>(std::floor(centre - filterScale)), 0);
    const int end = std::min(static_cast<int>(std::ceil(centre + filterScale)), inSize);
    Taps& tap = taps[static_cast<std::size_t>(i)];
    tap.first = first;
    double sum = 0;
    for (int x = first; x < end; ++x) {
      const double weight = std::max(0.0, 1.0 - std::fabs((x + 0.5 - centre) / filterScale));
      tap.weights.push_back(static_cast<float>(weight));
      sum += weight;
    }
    for (float& weight : tap.weights) weight = static_cast<float>(weight / sum);
  }
  return taps;
}

// Gives every output pixel as many taps as the widest, the extra ones of weight 0, so the loop
// over them runs the same number of times for each pixel and its branch is always predicted.
// Added zeros leave every sum exactly as it was.
void padToSameLength(std::vector<Taps>& taps, int inSize) {
  std::size_t length = 0;
  for (const Taps& tap : taps) length = std::max(length, tap.weights.size());
  for (Taps& tap : taps) {
    const std::size_t extra = length - tap.weights.size();
    const auto room = static_cast<std::size_t>(inSize - tap.first) - tap.weights.size();
    const std::size_t after = std::min(extra, room);
    tap.weights.insert(tap.weights.end(), after, 0.0f);
    tap.weights.insert(tap.weights.begin(), extra - after, 0.0f);
    tap.first -= static_cast<int>(extra - after);
  }
}

// Weights are positive and sum to 1, so only rounding can leave 0..255.
std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}

// One pixel's red, green and blue and a spare lane, summed as one vector.
using FourFloats = float __attribute__((vector_size(16)));

// The widest vectors the processor has: the row sums below are most of a thumbnail's time, and
// x86-64's baseline vectors are half as wide as those of nearly every processor in use.
#if defined(__GNUC__) && defined(__x86_64__)
#define PLOMET_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define PLOMET_WIDEST_VECTORS
#endif

// sum[i] += weight × row[i] over one whole row of bytes: contiguous and without a branch, the
// loop GCC vectorises (the two rows never overlap).
PLOMET_WIDEST_VECTORS void addWeightedRow(float* __restrict sum, const std::uint8_t* __restrict row,
                                          float weight, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) sum[i] += weight * row[i];
}

// Resamples one row of float pixels (`row`, readable one float past its end) across, into the
// output pixels of `across`. Each tap is one four-lane multiply and add, the fourth lane (the
// next pixel's red, or the padding) unused.
void blendAcross(const float* row, const std::vector<Taps>& across, std::uint8_t* out) {
  for (const Taps& columns : across) {
    FourFloats sum{};
    const float* in = row + static_cast<std::size_t>(columns.first) * 3;
    for (std::size_t k = 0; k < columns.weights.size(); ++k) {
      FourFloats pixel;
      std::memcpy(&pixel, in + k * 3, sizeof pixel);
      sum += columns.weights[k] * pixel;
    }
    for (int c = 0; c < 3; ++c) *out++ = toByte(sum[c]);
  }
}

}  // namespace

bool Picture::isValid() const {
  return width > 0 && height > 0 &&
         rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

Picture scaleBilinear(const Picture& picture, int width, int height) {
  if (!picture.isValid() || width < 1 || height < 1) return {};
  std::vector<Taps> across = tentTaps(picture.width, width);
  padToSameLength(across, picture.width);
  const std::vector<Taps> down = tentTaps(picture.height, height);

  // Vertical pass first, one output row at a time: whole source rows are summed into `blended`,
  // the vectorised part that does most of the work. The horizontal pass then only sees the
  // output rows.
  const std::size_t inStride = static_cast<std::size_t>(picture.width) * 3;
  std::vector<float> blended(inStride + 1);  // one float of padding for the horizontal pass
  Picture scaled{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  std::uint8_t* out = scaled.rgb.data();
  for (const Taps& rows : down) {
    std::fill(blended.begin(), blended.end(), 0.0f);
    for (std::size_t k = 0; k < rows.weights.size(); ++k) {
      addWeightedRow(blended.data(),
                     &picture.rgb[(static_cast<std::size_t>(rows.first) + k) * inStride],
                     rows.weights[k], inStride);
    }
    blendAcross(blended.data(), across, out);
    out += static_cast<std::size_t>(width) * 3;
  }
  return scaled;
}

Picture cropPicture(const Picture& picture, int x, int y, int width, int height) {
  if (!picture.isValid()) return {};
  // 64-bit so that x + width cannot overflow for any ints.
  const long long left = std::max<long long>(x, 0);
  const long long top = std::max<long long>(y, 0);
  const long long right = std::min<long long>(static_cast<long long>(x) + width, picture.width);
  const long long bottom = std::min<long long>(static_cast<long long>(y) + height, picture.height);
  if (right <= left || bottom <= top) return {};

  Picture cropped{static_cast<int>(right - left), static_cast<int>(bottom - top), {}};
  const std::size_t rowBytes = static_cast<std::size_t>(cropped.width) * 3;
  cropped.rgb.resize(rowBytes * static_cast<std::size_t>(cropped.height));
  for (long long row = top; row < bottom; ++row) {
    const auto from =
        picture.rgb.begin() + static_cast<std::ptrdiff_t>((row * picture.width + left) * 3);
    std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
              cropped.rgb.begin() + static_cast<std::ptrdiff_t>((row - top) * rowBytes));
  }
  return cropped;
}

}  // namespace eng
