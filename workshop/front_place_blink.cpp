// SPDX-License-Identifier: GPL-3.0-or-later
#include "workshop/front_place_blink.h"

#include "engine/runtime/runtime.h"

PLOMET_COMPONENT(FrontPlaceBlink);

void FrontPlaceBlink::show(bool on) {
  if (img) img->setActive(on);
}

void FrontPlaceBlink::blink() {
  tm = 0;
  pos = 0;
  isBlink = true;
  show(false);
}

void FrontPlaceBlink::update() {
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
    tm -= offonTime[pos - 1];
    show(pos % 2 == 1);
  } else {
    isBlink = false;
    show(true);
  }
}
