// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renders a recipe into samples.

#include <cstdint>

#include "engine/audio/pcm_buffer.h"
#include "sound/synth/recipe.h"

namespace synth {

/// Bump whenever a change to the synthesiser alters the samples of any recipe, so that clips
/// stored on disk by an older build are rendered again.
inline constexpr std::uint32_t kRenderVersion = 1;

/// Renders a validated recipe at kSampleRate, mono, with its peak at kPeakLevel.
/// A one-shot lasts until its last voice has faded and is faded in and out at its ends.
/// A loop lasts exactly its sequence's bars; notes sounding past the end wrap round to the start,
/// so the last sample leads into the first as smoothly as any two samples inside the loop.
eng::PcmBuffer renderRecipe(const Recipe& recipe);

}  // namespace synth
