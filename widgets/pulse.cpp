// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pulse.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

void Pulse::describe(eng::Schema<Pulse>& s) {
  s.field("sec", &Pulse::sec).field("upSize", &Pulse::upSize);
}
PLOMET_COMPONENT(Pulse);

void Pulse::start() {
  recT = node();
  szBase = recT->rectSize();
  sz = szBase;
  deg = 0;
}

void Pulse::update() {
  if (sec <= 0) return;  // no pulse length, no pulse
  deg += eng::gameTime().deltaTime * eng::kPi / sec;
  if (deg >= eng::kPi) deg -= eng::kPi;
  sz = szBase * (1 + std::sin(deg) * (upSize - 1));
  recT->setRectSize(sz);
}
