// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Planets that show a hidden part on their first touch (ears, a head, slices, a second look)
// and then play the four reactions.

#include "objects/round_reactions.h"

namespace HiddenPart {
/// The reveal's first state; its steps follow as 101, 102, …
constexpr std::int32_t kReveal = 100;
/// Local sound index of the reveal.
constexpr int kRevealSound = 4;

/// A touch: the reveal while the part is hidden, nothing while a reveal runs, else the cycle.
inline void touch(RoundReactions& reactions, bool& partShown, eng::Node* rect) {
  if (!partShown) {
    partShown = true;
    reactions.state = kReveal;
    return;
  }
  if (reactions.state >= kReveal) return;
  reactions.touch(rect);
}

/// A rocket hit, only when idle: the reveal while the part is hidden, else a pulse.
inline void hitByRocket(RoundReactions& reactions, bool& partShown, eng::Node* rect) {
  if (reactions.state != 0) return;
  if (!partShown) {
    touch(reactions, partShown, rect);
    return;
  }
  reactions.hitByRocket(rect);
}
}  // namespace HiddenPart
