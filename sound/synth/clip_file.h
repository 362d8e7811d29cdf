// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a rendered clip is stored on disk, already in the sound device's layout, so that a later
// start reads it straight into the buffer the mixer plays, with no conversion.
//
// Little-endian: magic "PLSYNCLP", u32 layout version, u64 key, u32 sample rate, u32 channels,
// u64 sample count, the samples as s16, then a u64 checksum of every byte before it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sample_convert.h"

namespace synth {

/// Bytes before the samples.
inline constexpr std::size_t kClipHeaderBytes = 8 + 4 + 8 + 4 + 4 + 8;

/// The stored form of `samples` (interleaved in `format`) for the cache entry `key`.
std::vector<std::byte> encodeClipFile(std::uint64_t key, eng::SampleFormat format,
                                      std::span<const std::int16_t> samples);

/// The sample count a stored header announces, or nullopt when it is short, of another layout,
/// for another key or format, or announces more samples than any clip may hold.
std::optional<std::uint64_t> parseClipHeader(std::span<const std::byte> header, std::uint64_t key,
                                             eng::SampleFormat format);

/// The samples stored in `file` for `key` in `format`, read straight into the returned buffer;
/// nullopt when the file is missing, not a regular file, or damaged in any way (see above).
std::optional<std::vector<std::int16_t>> readClipFile(const std::filesystem::path& file, std::uint64_t key,
                                                      eng::SampleFormat format);

}  // namespace synth
