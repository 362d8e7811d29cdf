// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/hidden_part_planet.h"

#include "engine/runtime/runtime.h"

// Splits a running planet's frames by state: kReveal and above go to the family's revealStep,
// lower non-zero states to the shared reactions.
void HiddenPartPlanet::frameStep() {
  if (!running || reactions.state == 0) return;
  const float dt = eng::gameTime().deltaTime;
  if (reactions.state >= HiddenPart::kReveal) {
    revealStep(dt);
  } else {
    reactions.step(*this, node(), dt, RoundReactions::kPlanetFirstSound);
  }
}
