// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ugui_boyoyon.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

// Scales the node's rect size by a half sine that repeats without end. start records the base
// size, and update computes each size from it, so errors don't build up.
void uguiBoyoyon::describe(eng::Schema<uguiBoyoyon>& s) {
  s.field("sec", &uguiBoyoyon::sec).field("upSize", &uguiBoyoyon::upSize);
}
PLOMET_COMPONENT(uguiBoyoyon);

void uguiBoyoyon::start() {
  recT = node();
  szBase = recT->rectSize();
  sz = szBase;
  deg = 0;
}

void uguiBoyoyon::update() {
  if (sec <= 0) return;  // no pulse length, no pulse
  deg += eng::gameTime().deltaTime * eng::kPi / sec;
  // Subtracting keeps the remainder, so the rhythm does not drift.
  if (deg >= eng::kPi) deg -= eng::kPi;
  sz = szBase * (1 + std::sin(deg) * (upSize - 1));
  recT->setRectSize(sz);
}
