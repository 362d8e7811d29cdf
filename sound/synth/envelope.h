// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level of a note over its life: attack, decay, sustain while held, then release.

#include "sound/synth/recipe.h"

namespace synth {

/// Level 0..1 at `t` seconds after the note starts, for a note held `held` seconds (> 0).
/// Attack and release last at least kMinRampSeconds.
float envelopeLevel(const Envelope& envelope, float t, float held);

/// Seconds from the note's start until its release has ended.
float envelopeSeconds(const Envelope& envelope, float held);

}  // namespace synth
