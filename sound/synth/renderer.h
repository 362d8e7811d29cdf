// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renders a recipe into samples.

#include <array>
#include <cstdint>

#include "engine/audio/pcm_buffer.h"
#include "sound/synth/clip_family.h"
#include "sound/synth/recipe.h"

namespace synth {

/// Bump whenever a change to the synthesiser alters the samples of any recipe, so that clips
/// stored on disk by an older build are rendered again.
inline constexpr std::uint32_t kRenderVersion = 2;

/// Everything besides the recipe that decides the samples of a clip of `family`: the render
/// version, the family's loudness and the peak ceiling (as their bits). A stored clip is only
/// reused while these are the same.
std::array<std::uint32_t, 3> renderSettings(ClipFamily family);

/// Renders a validated recipe at kSampleRate, mono, at its family's loudness trimmed by the
/// recipe's volume, its peak at most kPeakCeilingDb, with no offset.
/// A one-shot lasts until its last voice has faded and is faded in and out at its ends.
/// A loop lasts exactly its sequence's bars, or until the last voice's held part ends; notes
/// sounding past the end wrap round to the start, so the last sample leads into the first as
/// smoothly as any two samples inside the loop.
eng::PcmBuffer renderRecipe(const Recipe& recipe, ClipFamily family);

}  // namespace synth
