// SPDX-License-Identifier: GPL-3.0-or-later
// Resizing with a tent filter, as every thumbnail is made: down the columns first, in 16-bit
// fixed point, then across each output row in floats, in vectors as wide as the processor has.
// The filter and the order of every sum are fixed, so the result does not depend on which
// vectors ran it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/image/picture.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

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

// An odd last pixel is paired with a copy of itself, whose result is never kept. Each weight is
// multiplied by `factor`.
PairedTaps pairUp(const AxisTaps& taps, float factor) {
  PairedTaps paired;
  paired.length = taps.length;
  const std::size_t pixels = taps.first.size(), pairs = (pixels + 1) / 2;
  for (std::size_t p = 0; p < pairs; ++p) {
    const std::size_t left = 2 * p, right = std::min(2 * p + 1, pixels - 1);
    paired.first.push_back(taps.first[left]);
    paired.first.push_back(taps.first[right]);
    for (std::size_t k = 0; k < taps.length; ++k) {
      const float l = taps.of(left)[k] * factor, r = taps.of(right)[k] * factor;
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

// Down the columns in fixed point: a source byte moved to the top of 16 bits, times its weight
// in 32768ths, keeps the top 16 bits of the product, which is the value in 128ths of a level.
// Each pixel's weights sum to exactly 32768, so a sum stays within 255 × 128 and its start and
// fits 16 bits: sixteen lanes to a vector instead of eight floats, and the same sums on every
// processor. A product cut short loses half a unit on average, so each sum starts with half a
// unit for every product that can be cut; without that, a far shrink of hundreds of rows would
// come out a level or two too dark.
constexpr int weightOne = 1 << 15;
constexpr float columnUnitsPerLevel = 128;

struct FixedTaps {
  std::size_t length = 0;
  std::vector<int> first;
  std::vector<std::uint16_t> weights;  // as AxisTaps', in 32768ths
  std::vector<std::uint16_t> start;    // each pixel's sum before its first tap

  const std::uint16_t* of(std::size_t pixel) const { return &weights[pixel * length]; }
};

// Rounds each weight and gives the remainder to the pixel's largest, so that a flat colour
// comes out as it went in.
FixedTaps inFixedPoint(const AxisTaps& taps) {
  FixedTaps fixed{taps.length, taps.first, std::vector<std::uint16_t>(taps.weights.size()),
                  std::vector<std::uint16_t>(taps.first.size())};
  for (std::size_t pixel = 0; pixel < taps.first.size(); ++pixel) {
    const float* weights = taps.of(pixel);
    std::uint16_t* out = &fixed.weights[pixel * taps.length];
    int sum = 0;
    std::size_t largest = 0;
    for (std::size_t k = 0; k < taps.length; ++k) {
      out[k] = static_cast<std::uint16_t>(std::lround(weights[k] * weightOne));
      sum += out[k];
      if (out[k] > out[largest]) largest = k;
    }
    out[largest] = static_cast<std::uint16_t>(out[largest] + weightOne - sum);
    // Weights of 0 and of one whole keep every bit of their products.
    const auto cut = std::count_if(out, out + taps.length,
                                   [](std::uint16_t w) { return w != 0 && w != weightOne; });
    fixed.start[pixel] = static_cast<std::uint16_t>(cut / 2);
  }
  return fixed;
}

// One column pass value: what every vector lane computes, for the ends of rows.
std::uint16_t blendedDown(const std::uint8_t* const* rows, const std::uint16_t* weights,
                          std::size_t count, std::uint16_t start, std::size_t i) {
  unsigned sum = start;
  for (std::size_t k = 0; k < count; ++k) {
    sum += (static_cast<unsigned>(rows[k][i]) << 8) * weights[k] >> 16;
  }
  return static_cast<std::uint16_t>(sum);
}

using BlendDown = void (*)(const std::uint8_t* const* rows, const std::uint16_t* weights,
                           std::size_t count, std::uint16_t start, std::size_t stride,
                           std::uint16_t* out);

#if defined(__GNUC__) && defined(__x86_64__)
// Sixteen bytes of each row from `i` on; interleaving them with zero bytes puts each at the top
// of its 16-bit lane.
[[gnu::always_inline]] inline void blendDownSixteen(const std::uint8_t* const* rows,
                                                    const std::uint16_t* weights, std::size_t count,
                                                    std::uint16_t start, std::size_t i,
                                                    std::uint16_t* out) {
  const __m128i zero = _mm_setzero_si128();
  __m128i low = _mm_set1_epi16(static_cast<short>(start)), high = low;
  for (std::size_t k = 0; k < count; ++k) {
    const __m128i weight = _mm_set1_epi16(static_cast<short>(weights[k]));
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[k] + i));
    low = _mm_add_epi16(low, _mm_mulhi_epu16(_mm_unpacklo_epi8(zero, bytes), weight));
    high = _mm_add_epi16(high, _mm_mulhi_epu16(_mm_unpackhi_epi8(zero, bytes), weight));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), high);
}

void blendDownSse2(const std::uint8_t* const* rows, const std::uint16_t* weights, std::size_t count,
                   std::uint16_t start, std::size_t stride, std::uint16_t* out) {
  std::size_t i = 0;
  for (; i + 16 <= stride; i += 16) blendDownSixteen(rows, weights, count, start, i, out);
  for (; i < stride; ++i) out[i] = blendedDown(rows, weights, count, start, i);
}

// `blocks` runs of thirty-two bytes from `i` on. AVX2 interleaves within each 16-byte half, so
// a run's sums hold its bytes 0–7 and 16–23, 8–15 and 24–31; the stores put them back in order.
template <int blocks>
[[gnu::always_inline]] inline __attribute__((target("avx2"))) void blendDownThirtyTwos(
    const std::uint8_t* const* rows, const std::uint16_t* weights, std::size_t count,
    std::uint16_t start, std::size_t i, std::uint16_t* out) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i low[blocks], high[blocks];
  for (int b = 0; b < blocks; ++b) low[b] = high[b] = _mm256_set1_epi16(static_cast<short>(start));
  for (std::size_t k = 0; k < count; ++k) {
    const __m256i weight = _mm256_set1_epi16(static_cast<short>(weights[k]));
    for (int b = 0; b < blocks; ++b) {
      const __m256i bytes =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows[k] + i + 32 * b));
      low[b] =
          _mm256_add_epi16(low[b], _mm256_mulhi_epu16(_mm256_unpacklo_epi8(zero, bytes), weight));
      high[b] =
          _mm256_add_epi16(high[b], _mm256_mulhi_epu16(_mm256_unpackhi_epi8(zero, bytes), weight));
    }
  }
  for (int b = 0; b < blocks; ++b) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 32 * b),
                        _mm256_permute2x128_si256(low[b], high[b], 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 32 * b + 16),
                        _mm256_permute2x128_si256(low[b], high[b], 0x31));
  }
}

// Two runs of thirty-two bytes at a time, so that each row's pointer and weight serve four
// vectors; what is left goes in ever smaller pieces.
__attribute__((target("avx2"))) void blendDownAvx2(const std::uint8_t* const* rows,
                                                   const std::uint16_t* weights, std::size_t count,
                                                   std::uint16_t start, std::size_t stride,
                                                   std::uint16_t* out) {
  std::size_t i = 0;
  for (; i + 64 <= stride; i += 64) blendDownThirtyTwos<2>(rows, weights, count, start, i, out);
  if (i + 32 <= stride) {
    blendDownThirtyTwos<1>(rows, weights, count, start, i, out);
    i += 32;
  }
  if (i + 16 <= stride) {
    blendDownSixteen(rows, weights, count, start, i, out);
    i += 16;
  }
  for (; i < stride; ++i) out[i] = blendedDown(rows, weights, count, start, i);
}
#else
void blendDownPlain(const std::uint8_t* const* rows, const std::uint16_t* weights,
                    std::size_t count, std::uint16_t start, std::size_t stride,
                    std::uint16_t* out) {
  for (std::size_t i = 0; i < stride; ++i) out[i] = blendedDown(rows, weights, count, start, i);
}
#endif

BlendDown blendDownForThisProcessor() {
#if defined(__GNUC__) && defined(__x86_64__)
  return __builtin_cpu_supports("avx2") ? blendDownAvx2 : blendDownSse2;
#else
  return blendDownPlain;
#endif
}

PLOMET_WIDEST_VECTORS void toFloats(const std::uint16_t* values, std::size_t count, float* out) {
  for (std::size_t i = 0; i < count; ++i) out[i] = values[i];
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
  // The pass across takes the column pass's 128ths back to levels with its weights: a power of
  // two, so no sum rounds differently.
  const PairedTaps across = pairUp(tentTaps(picture.width, width), 1 / columnUnitsPerLevel);
  const FixedTaps down = inFixedPoint(tentTaps(picture.height, height));

  // Columns first, one output row at a time, from whole source rows: the pass across then only
  // sees the output rows.
  const std::size_t inStride = static_cast<std::size_t>(picture.width) * 3;
  const std::size_t outStride = static_cast<std::size_t>(width) * 3;
  const BlendDown blendDown = blendDownForThisProcessor();
  std::vector<const std::uint8_t*> rows(down.length);
  std::vector<std::uint16_t> blendedDownRow(inStride);
  std::vector<float> blended(inStride + 1);  // the spare lane of the last tap across
  std::vector<float> blendedRow(across.pairs() * 6 + 2);
  Picture scaled{width, height, std::vector<std::uint8_t>(outStride * height)};
  for (std::size_t y = 0; y < down.first.size(); ++y) {
    for (std::size_t k = 0; k < down.length; ++k) {
      rows[k] =
          &picture.rgb[static_cast<std::size_t>(down.first[y] + static_cast<int>(k)) * inStride];
    }
    blendDown(rows.data(), down.of(y), down.length, down.start[y], inStride, blendedDownRow.data());
    toFloats(blendedDownRow.data(), inStride, blended.data());
    blendAcross(blended.data(), across, blendedRow.data());
    toBytes(blendedRow.data(), outStride, &scaled.rgb[y * outStride]);
  }
  return scaled;
}

}  // namespace eng
