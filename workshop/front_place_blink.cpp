// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/front_place_blink.h"

#include "engine/runtime/runtime.h"

// blink() only resets the state and hides the highlight; update() then walks through phaseTimes
// until the last phase has run out.
PLOMET_COMPONENT(FrontPlaceBlink);

void FrontPlaceBlink::show(bool on) {
  if (highlight) highlight->setActive(on);
}

void FrontPlaceBlink::blink() {
  phaseTime = 0;
  phase = 0;
  blinking = true;
  show(false);
}

void FrontPlaceBlink::update() {
  if (!blinking) return;
  phaseTime += eng::gameTime().deltaTime;
  // With phaseTimes empty this ends the blink at once, before anything indexes the list.
  if (phase >= static_cast<int>(phaseTimes.size())) {
    blinking = false;
    show(true);
    return;
  }
  if (phaseTime < phaseTimes[phase]) return;
  if (phase + 1 < static_cast<int>(phaseTimes.size())) {
    phase += 1;
    // Surplus time carries over: 0.12 s into a 0.1 s phase starts the next at 0.02.
    phaseTime -= phaseTimes[phase - 1];
    show(phase % 2 == 1);
  } else {
    blinking = false;
    show(true);
  }
}
