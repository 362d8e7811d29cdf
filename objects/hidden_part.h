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
inline void touch(RoundReactions& rc, bool& isEarDisp, eng::Node* rect) {
  if (!isEarDisp) {
    isEarDisp = true;
    rc.tmode = kReveal;
    return;
  }
  if (rc.tmode >= kReveal) return;
  rc.touch(rect);
}

/// A rocket hit, only when idle: the reveal while the part is hidden, else a pulse.
inline void objHit(RoundReactions& rc, bool& isEarDisp, eng::Node* rect) {
  if (rc.tmode != 0) return;
  if (!isEarDisp) {
    touch(rc, isEarDisp, rect);
    return;
  }
  rc.objHit(rect);
}
}  // namespace HiddenPart
