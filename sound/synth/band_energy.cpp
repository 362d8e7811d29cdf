// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/band_energy.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace synth {
namespace {
// About a tenth of a second at 44.1 kHz: bins of 11 Hz, fine enough to split bass from the rest.
constexpr std::size_t kBlockSize = 4096;

// In-place radix-2 transform; `values.size()` is a power of two.
void transform(std::vector<std::complex<double>>& values) {
  const std::size_t n = values.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(values[i], values[j]);
  }
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
    const std::complex<double> unit(std::cos(angle), std::sin(angle));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w(1.0);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = values[start + k];
        const std::complex<double> odd = values[start + k + length / 2] * w;
        values[start + k] = even + odd;
        values[start + k + length / 2] = even - odd;
        w *= unit;
      }
    }
  }
}
}  // namespace

BandShares bandShares(std::span<const float> samples, int sampleRate, float upperHz,
                      float lowerHz) {
  if (samples.empty() || sampleRate <= 0) return {};
  std::vector<double> window(kBlockSize);
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kBlockSize);
  }
  std::vector<double> power(kBlockSize / 2 + 1, 0.0);
  std::vector<std::complex<double>> block(kBlockSize);
  // Half-overlapping blocks; a clip shorter than a block is one block padded with silence, and
  // the last block reaches the clip's end so that no part of it goes uncounted.
  const std::size_t hop = kBlockSize / 2;
  for (std::size_t start = 0;; start += hop) {
    for (std::size_t i = 0; i < kBlockSize; ++i) {
      const std::size_t at = start + i;
      block[i] = at < samples.size() ? samples[at] * window[i] : 0.0;
    }
    transform(block);
    for (std::size_t k = 0; k < power.size(); ++k) power[k] += std::norm(block[k]);
    if (start + kBlockSize >= samples.size()) break;
  }
  const double binHz = static_cast<double>(sampleRate) / kBlockSize;
  double total = 0, above = 0, below = 0;
  for (std::size_t k = 0; k < power.size(); ++k) {
    const double hz = static_cast<double>(k) * binHz;
    total += power[k];
    if (hz > upperHz) above += power[k];
    if (hz < lowerHz) below += power[k];
  }
  if (total <= 0) return {};
  return {static_cast<float>(above / total), static_cast<float>(below / total)};
}

}  // namespace synth
