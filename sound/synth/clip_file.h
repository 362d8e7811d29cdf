// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a rendered clip is stored on disk, so that a later start loads it instead of rendering.
//
// Little-endian: magic "PLSYNCLP", u32 layout version, u64 key, u32 sample rate, u32 channels,
// u64 sample count, the samples as f32, then u64 FNV-1a of every byte before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/pcm_buffer.h"

namespace synth {

/// 64-bit FNV-1a of `bytes`, continuing from `hash` (start with the default).
std::uint64_t fnv1a64(std::span<const std::byte> bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

/// The stored form of `pcm`, rendered from the recipe identified by `key`.
std::vector<std::byte> encodeClipFile(std::uint64_t key, const eng::PcmBuffer& pcm);

/// The clip stored in `bytes`, or nullopt when they are truncated, of another layout, for another
/// key, or fail their checksum.
std::optional<eng::PcmBuffer> decodeClipFile(std::span<const std::byte> bytes, std::uint64_t key);

}  // namespace synth
