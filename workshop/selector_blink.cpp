// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/selector_blink.h"

#include "engine/runtime/runtime.h"

// Steps through the listed phase times after blink and then leaves the image shown, at the next
// update if the list is empty.
PLOMET_COMPONENT(selectorBlink);

void selectorBlink::show(bool on) {
  if (img) img->setActive(on);
}

void selectorBlink::blink() {
  tm = 0;
  pos = 0;
  isBlink = true;
  show(false);
}

void selectorBlink::update() {
  if (!isBlink) return;
  tm += eng::gameTime().deltaTime;
  if (pos >= static_cast<int>(offonTime.size())) {
    isBlink = false;
    show(true);
    return;
  }
  if (tm < offonTime[pos]) return;
  if (pos + 1 < static_cast<int>(offonTime.size())) {
    pos += 1;
    // Keeps the overshoot: 0.12 seconds against 0.1 starts the next phase at 0.02.
    tm -= offonTime[pos - 1];
    show(pos % 2 == 1);
  } else {
    isBlink = false;
    show(true);
  }
}
