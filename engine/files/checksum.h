// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checksums for the caches' files: a small, exact hash for names and headers, and a fast one
// for megabytes of samples or pixels.

#include <cstddef>
#include <cstdint>
#include <span>

namespace eng {

inline constexpr std::uint64_t kFnv1a64Start = 0xcbf29ce484222325ull;

/// 64-bit FNV-1a of `bytes`, continuing from `hash`.
std::uint64_t fnv1a64(std::span<const std::byte> bytes, std::uint64_t hash = kFnv1a64Start);

/// A checksum of `bytes` continuing from `seed`, eight bytes at a time in four lanes, so that
/// checking megabytes costs well under a millisecond. Each lane is a chain of one-to-one steps,
/// so any changed word changes the result.
std::uint64_t laneChecksum(std::span<const std::byte> bytes, std::uint64_t seed);

}  // namespace eng
