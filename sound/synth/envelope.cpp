// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth/envelope.h"

#include <algorithm>

namespace synth {
namespace {
// Computes a note's level piecewise from its age: heldLevel covers attack, decay and sustain, and
// the release fades from whatever level the note had when let go, so a note released in mid-attack
// does not jump.
float releaseSeconds(const Envelope& envelope) {
  return std::max(envelope.release, kMinRampSeconds);
}

// Level while the note is held.
float heldLevel(const Envelope& envelope, float t) {
  float attack = std::max(envelope.attack, kMinRampSeconds);
  if (t < attack) return t / attack;
  t -= attack;
  // With a decay of 0 this test fails, so the division by decay is never reached.
  if (t < envelope.decay) return 1.0f + (envelope.sustain - 1.0f) * t / envelope.decay;
  return envelope.sustain;
}
}  // namespace

float envelopeLevel(const Envelope& envelope, float t, float held) {
  if (t < 0) return 0;
  if (t < held) return heldLevel(envelope, t);
  float released = (t - held) / releaseSeconds(envelope);
  return released >= 1.0f ? 0.0f : heldLevel(envelope, held) * (1.0f - released);
}

float envelopeSeconds(const Envelope& envelope, float held) {
  return held + releaseSeconds(envelope);
}

}  // namespace synth
