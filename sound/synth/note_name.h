// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Note names as the recipes write them: "C4" is middle C, "A4" is 440 Hz.

#include <optional>
#include <string_view>

namespace synth {

/// Frequency in Hz of a note name: a letter A-G, an optional '#' or 'b', an octave 0-9.
/// Returns nullopt for anything else.
std::optional<float> noteFrequency(std::string_view name);

}  // namespace synth
