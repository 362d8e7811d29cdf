// SPDX-License-Identifier: GPL-3.0-or-later
// Resizing with a tent filter, as every thumbnail is made: down the columns first, then across
// each output row, in float vectors as wide as the processor has. The filter and the order of
// every sum are fixed, so the result does not depend on which vectors ran it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/image/picture.h"

namespace eng {
namespace {

// The source pixels that make up each output pixel along one axis, with their weights. Every
// output pixel has as many taps as the widest, the extra ones of weight 0, so the loops over
// them run the same number of times for each pixel and their branches are always predicted;
// added zeros leave every sum exactly as it was.
struct AxisTaps {
  std::size_t length = 0;      // taps per output pixel
  std::vector<int> first;      // each output pixel's first source pixel
  std::vector<float> weights;  // output pixel i's at i × length; each pixel's sum to 1

  const float* of(std::size_t pixel) const { return &weights[pixel * length]; }
};

// Tent-filter taps for resampling `inSize` pixels to `outSize`. The tent is widened by the
// shrink factor, so when shrinking every source pixel contributes; when enlarging this is
// plain bilinear interpolation between the two nearest pixel centres.
AxisTaps tentTaps(int inSize, int outSize) {
  const double scale = static_cast<double>(inSize) / outSize;
  const double filterScale = std::max(scale, 1.0);
  const auto centre = [&](int i) { return (i + 0.5) * scale; };
  const auto firstOf = [&](int i) {
    return std::max(static_cast<int>(std::floor(centre(i) - filterScale)), 0);
  };
  const auto endOf = [&](int i) {
    return std::min(static_cast<int>(std::ceil(centre(i) + filterScale)), inSize);
  };
  AxisTaps taps;
  for (int i = 0; i < outSize; ++i) {
    taps.length = std::max(taps.length, static_cast<std::size_t>(endOf(i) - firstOf(i)));
  }
  taps.first.resize(static_cast<std::size_t>(outSize));
  taps.weights.assign(static_cast<std::size_t>(outSize) * taps.length, 0.0f);
  for (int i = 0; i < outSize; ++i) {
    const int first = firstOf(i), end = endOf(i);
    // The padding goes after the pixel's own taps where the source has room, else before.
    const int padding = static_cast<int>(taps.length) - (end - first);
    const int before = padding - std::min(padding, inSize - end);
    taps.first[static_cast<std::size_t>(i)] = first - before;
    float* weights = &taps.weights[static_cast<std::size_t>(i) * taps.length + before];
    double sum = 0;
    for (int x = first; x < end; ++x) {
      const double weight = std::max(0.0, 1.0 - std::fabs((x + 0.5 - centre(i)) / filterScale));
      weights[x - first] = static_cast<float>(weight);
      sum += weight;
    }
    for (int x = first; x < end; ++x) {
      weights[x - first] = static_cast<float>(weights[x - first] / sum);
    }
  }
  return taps;
}

using FourFloats = float __attribute__((vector_size(16)));
using EightFloats = float __attribute__((vector_size(32)));

// The horizontal pass works on two neighbouring output pixels at once, one in each half of an
// eight-lane vector: a tap's weight is repeated over the four lanes of its pixel (red, green,
// blue and a spare lane that is never kept).
struct PairedTaps {
  std::size_t length = 0;            // taps per pixel, the same for every pixel
  std::vector<int> first;            // the first source pixel of each output pixel, two per pair
  std::vector<EightFloats> weights;  // pair p's k-th tap at p × length + k

  std::size_t pairs() const { return first.size() / 2; }
};

// An odd last pixel is paired with a copy of itself, whose result is never kept.
PairedTaps pairUp(const AxisTaps& taps) {
  PairedTaps paired;
  paired.length = taps.length;
  const std::size_t pixels = taps.first.size(), pairs = (pixels + 1) / 2;
  for (std::size_t p = 0; p < pairs; ++p) {
    const std::size_t left = 2 * p, right = std::min(2 * p + 1, pixels - 1);
    paired.first.push_back(taps.first[left]);
    paired.first.push_back(taps.first[right]);
    for (std::size_t k = 0; k < taps.length; ++k) {
      const float l = taps.of(left)[k], r = taps.of(right)[k];
      paired.weights.push_back(EightFloats{l, l, l, l, r, r, r, r});
    }
  }
  return paired;
}

// The widest vectors the processor has: these loops are most of a thumbnail's time, and
// x86-64's baseline vectors are half as wide as those of nearly every processor in use.
#if defined(__GNUC__) && defined(__x86_64__)
#define PLOMET_WIDEST_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define PLOMET_WIDEST_VECTORS
#endif

PLOMET_WIDEST_VECTORS void toFloats(const std::uint8_t* bytes, std::size_t count, float* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = bytes[i];
}

// The source rows as floats, each converted once although it is read for two output rows or
// more: the rows of one output row are consecutive and each next output row starts at the same
// row or further down, so a ring of as many rows as an output row reads holds them all.
class FloatRows {
 public:
  FloatRows(const Picture& picture, std::size_t capacity)
      : picture_(picture),
        stride_(static_cast<std::size_t>(picture.width) * 3),
        rowOf_(capacity, -1),
        floats_(capacity * stride_) {}

  const float* row(int y) {
    const std::size_t slot = static_cast<std::size_t>(y) % rowOf_.size();
    float* floats = &floats_[slot * stride_];
    if (rowOf_[slot] != y) {
      toFloats(&picture_.rgb[static_cast<std::size_t>(y) * stride_], stride_, floats);
      rowOf_[slot] = y;
    }
    return floats;
  }

 private:
  const Picture& picture_;
  std::size_t stride_;
  std::vector<int> rowOf_;  // which source row each slot holds
  std::vector<float> floats_;
};

// out[i] = Σ weight[k] × rows[k][i], summed in the order of k, for one output row: four
// `Vector`s at a time, their sums held in registers until every source row is added.
template <typename Vector>
[[gnu::always_inline]] inline void blendDownIn(const float* const* rows, const float* weights,
                                               std::size_t count, std::size_t stride, float* out) {
  constexpr std::size_t lanes = sizeof(Vector) / sizeof(float), vectors = 4;
  std::size_t i = 0;
  for (; i + vectors * lanes <= stride; i += vectors * lanes) {
    Vector sum[vectors];
    for (Vector& vector : sum) vector = Vector{};
    for (std::size_t k = 0; k < count; ++k) {
      for (std::size_t v = 0; v < vectors; ++v) {
        Vector values;
        std::memcpy(&values, rows[k] + i + v * lanes, sizeof values);
        sum[v] += weights[k] * values;
      }
    }
    // One vector at a time: a copy of the whole array goes through the stack.
    for (std::size_t v = 0; v < vectors; ++v) {
      std::memcpy(out + i + v * lanes, &sum[v], sizeof sum[v]);
    }
  }
  for (; i < stride; ++i) {
    float sum = 0;
    for (std::size_t k = 0; k < count; ++k) sum += weights[k] * rows[k][i];
    out[i] = sum;
  }
}

using BlendDown = void (*)(const float* const* rows, const float* weights, std::size_t count,
                           std::size_t stride, float* out);

#if defined(__GNUC__) && defined(__x86_64__)
__attribute__((target("avx2"))) void blendDownWide(const float* const* rows, const float* weights,
                                                   std::size_t count, std::size_t stride,
                                                   float* out) {
  blendDownIn<EightFloats>(rows, weights, count, stride, out);
}
#endif

void blendDownNarrow(const float* const* rows, const float* weights, std::size_t count,
                     std::size_t stride, float* out) {
  blendDownIn<FourFloats>(rows, weights, count, stride, out);
}

// Each processor gets its own vector width: GCC splits a vector wider than the processor's
// through memory, which is slower than the narrow one.
BlendDown blendDownForThisProcessor() {
#if defined(__GNUC__) && defined(__x86_64__)
  if (__builtin_cpu_supports("avx2")) return blendDownWide;
#endif
  return blendDownNarrow;
}

// Resamples one row of float pixels across. `row` is readable one float past its last pixel
// (the spare lane of the last tap); `out` takes two floats past the last pair's pixels (their
// spare lanes).
PLOMET_WIDEST_VECTORS void blendAcross(const float* row, const PairedTaps& across, float* out) {
  const EightFloats* weight = across.weights.data();
  for (std::size_t p = 0; p < across.pairs(); ++p) {
    const float* left = row + static_cast<std::size_t>(across.first[2 * p]) * 3;
    const float* right = row + static_cast<std::size_t>(across.first[2 * p + 1]) * 3;
    EightFloats sum{};
    for (std::size_t k = 0; k < across.length; ++k) {
      FourFloats leftPixel, rightPixel;
      std::memcpy(&leftPixel, left + k * 3, sizeof leftPixel);
      std::memcpy(&rightPixel, right + k * 3, sizeof rightPixel);
      sum += *weight++ * __builtin_shufflevector(leftPixel, rightPixel, 0, 1, 2, 3, 4, 5, 6, 7);
    }
    // Both pixels' colours side by side; the last two lanes are overwritten by the next pair.
    const EightFloats colours = __builtin_shufflevector(sum, sum, 0, 1, 2, 4, 5, 6, 6, 6);
    std::memcpy(out + p * 6, &colours, sizeof colours);
  }
}

// Weights are positive and sum to 1, so only rounding can leave 0..255.
PLOMET_WIDEST_VECTORS void toBytes(const float* values, std::size_t count, std::uint8_t* out) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = static_cast<std::uint8_t>(std::min(values[i] + 0.5f, 255.0f));
  }
}

}  // namespace

Picture scaleBilinear(const Picture& picture, int width, int height) {
  if (!picture.isValid() || width < 1 || height < 1) return {};
  const PairedTaps across = pairUp(tentTaps(picture.width, width));
  const AxisTaps down = tentTaps(picture.height, height);

  // Columns first, one output row at a time, from whole source rows: the horizontal pass then
  // only sees the output rows.
  const std::size_t inStride = static_cast<std::size_t>(picture.width) * 3;
  const std::size_t outStride = static_cast<std::size_t>(width) * 3;
  const BlendDown blendDown = blendDownForThisProcessor();
  FloatRows source(picture, down.length);
  std::vector<const float*> rows(down.length);
  std::vector<float> blended(inStride + 1);  // the spare lane of the last tap across
  std::vector<float> blendedRow(across.pairs() * 6 + 2);
  Picture scaled{width, height, std::vector<std::uint8_t>(outStride * height)};
  for (std::size_t y = 0; y < down.first.size(); ++y) {
    for (std::size_t k = 0; k < down.length; ++k) {
      rows[k] = source.row(down.first[y] + static_cast<int>(k));
    }
    blendDown(rows.data(), down.of(y), down.length, inStride, blended.data());
    blendAcross(blended.data(), across, blendedRow.data());
    toBytes(blendedRow.data(), outStride, &scaled.rgb[y * outStride]);
  }
  return scaled;
}

}  // namespace eng
