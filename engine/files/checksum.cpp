// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/files/checksum.h"

#include <array>
#include <cstring>

namespace eng {
namespace {
// Hashes byte spans into 64 bits, either byte by byte or in four interleaved lanes that are folded
// into one value, with the byte-wise hash finishing the tail.
constexpr std::uint64_t kFnvPrime = 0x100000001b3ull;
}  // namespace

std::uint64_t fnv1a64(std::span<const std::byte> bytes, std::uint64_t hash) {
  for (std::byte b : bytes) hash = (hash ^ std::to_integer<std::uint64_t>(b)) * kFnvPrime;
  return hash;
}

std::uint64_t laneChecksum(std::span<const std::byte> bytes, std::uint64_t seed) {
  std::array<std::uint64_t, 4> lanes = {seed, seed ^ 1, seed ^ 2, seed ^ 3};
  constexpr std::size_t kBlock = sizeof lanes;
  // For 70 bytes this is 64: two blocks go through the lanes and 6 bytes are left.
  const std::size_t whole = bytes.size() / kBlock * kBlock;
  for (std::size_t at = 0; at < whole; at += kBlock) {
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + at + 8 * lane, 8);
      const std::uint64_t mixed = (lanes[lane] ^ word) * 0x9E3779B97F4A7C15ull;
      // Multiplying carries changes only towards higher bits; the shift brings them back down.
      lanes[lane] = mixed ^ (mixed >> 29);
    }
  }
  std::uint64_t hash = seed;
  for (std::uint64_t lane : lanes) hash = (hash ^ lane) * kFnvPrime;
  return fnv1a64(bytes.subspan(whole), hash);
}

}  // namespace eng
