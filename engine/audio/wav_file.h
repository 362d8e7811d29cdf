// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clips as WAV files, for people to listen to what the game plays.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/sample_convert.h"

namespace eng {

/// A canonical PCM WAV file (RIFF, little-endian, 16-bit) of interleaved `samples` in `format`.
std::string encodeWav(std::span<const int16_t> samples, SampleFormat format);

/// Writes encodeWav(samples, format) to `file` through a temporary name; false when it cannot.
bool writeWavFile(const std::filesystem::path& file, std::span<const int16_t> samples,
                  SampleFormat format);

}  // namespace eng
