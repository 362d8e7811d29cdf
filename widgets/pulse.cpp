// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pulse.h"

#include <cmath>

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"

// Swells the node's rect from the size read in start to peakScale times that and back, along half
// a sine wave.
void Pulse::describe(eng::Schema<Pulse>& s) {
  s.field("seconds", &Pulse::seconds).field("peakScale", &Pulse::peakScale);
}
PLOMET_COMPONENT(Pulse);

void Pulse::start() {
  baseSize = node()->rectSize();
  size = baseSize;
  phase = 0;
}

void Pulse::update() {
  if (seconds <= 0) return;  // no pulse length, no pulse
  phase += eng::gameTime().deltaTime * eng::kPi / seconds;
  // Subtracting instead of zeroing keeps the time past the end, so the rhythm does not drift.
  if (phase >= eng::kPi) phase -= eng::kPi;
  size = baseSize * (1 + std::sin(phase) * (peakScale - 1));
  node()->setRectSize(size);
}
