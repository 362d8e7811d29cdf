// SPDX-License-Identifier: GPL-3.0-or-later
#include "objects/hidden_part_planet.h"

#include "engine/runtime/runtime.h"

void HiddenPartPlanet::frameStep() {
  if (!isRun || rc.tmode == 0) return;
  const float dt = eng::gameTime().deltaTime;
  if (rc.tmode >= HiddenPart::kReveal) {
    revealStep(dt);
  } else {
    rc.step(*this, node(), dt, true);
  }
}
