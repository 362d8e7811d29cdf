// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/image/picture.h"

#include <algorithm>
#include <cmath>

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

// Weights are positive and sum to 1, so only rounding can leave 0..255.
std::uint8_t toByte(float value) {
  return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}

}  // namespace

bool Picture::isValid() const {
  return width > 0 && height > 0 &&
         rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
}

Picture scaleBilinear(const Picture& picture, int width, int height) {
  if (!picture.isValid() || width < 1 || height < 1) return {};
  const std::vector<Taps> across = tentTaps(picture.width, width);
  const std::vector<Taps> down = tentTaps(picture.height, height);

  // Vertical pass first, one output row at a time: whole source rows are summed into `blended`,
  // a loop over contiguous memory that the compiler vectorises. The horizontal pass then only
  // sees the output rows.
  const std::size_t inStride = static_cast<std::size_t>(picture.width) * 3;
  std::vector<float> blended(inStride);
  Picture scaled{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  std::uint8_t* out = scaled.rgb.data();
  for (const Taps& rows : down) {
    std::fill(blended.begin(), blended.end(), 0.0f);
    for (std::size_t k = 0; k < rows.weights.size(); ++k) {
      const float weight = rows.weights[k];
      const std::uint8_t* in = &picture.rgb[(static_cast<std::size_t>(rows.first) + k) * inStride];
      for (std::size_t i = 0; i < inStride; ++i) blended[i] += weight * in[i];
    }
    for (const Taps& columns : across) {
      float sum[3] = {0, 0, 0};
      const float* in = &blended[static_cast<std::size_t>(columns.first) * 3];
      for (std::size_t k = 0; k < columns.weights.size(); ++k) {
        for (int c = 0; c < 3; ++c) sum[c] += columns.weights[k] * in[k * 3 + c];
      }
      for (int c = 0; c < 3; ++c) *out++ = toByte(sum[c]);
    }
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
