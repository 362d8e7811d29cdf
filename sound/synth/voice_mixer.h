// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adds one voice into a clip's samples.

#include <cstdint>
#include <span>

#include "sound/synth/recipe.h"

namespace synth {

/// Frames from the voice's start until its release has ended.
int voiceFrameCount(const Voice& voice);

/// Adds `voice` into `clip` (frames at kSampleRate) from its start frame on. With `wrap`, frames
/// past the end continue at the start, as a loop plays them; without it they are dropped.
/// `noiseSeed` seeds the noise wave.
void mixVoice(const Voice& voice, std::uint64_t noiseSeed, std::span<float> clip, bool wrap);

}  // namespace synth
