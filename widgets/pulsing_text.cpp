// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pulsing_text.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/anim/curve_field.h"

// Scales a text along a repeating curve. Move restarts the curve at 0, applies that first scale
// before the element is shown, then sets `pulsing`, without which update does nothing.
void PulsingText::describe(eng::Schema<PulsingText>& s) {
  s.field("textRect", &PulsingText::textRect)
      .field("turnSeconds", &PulsingText::turnSeconds)
      .field("curve", &PulsingText::curve)
      .message("Init", &PulsingText::Init)
      .message("Move", &PulsingText::Move)
      .message("Active", &PulsingText::Active)
      .message("unActive", &PulsingText::unActive);
}
PLOMET_COMPONENT(PulsingText);

eng::Node* PulsingText::element() const { return textRect ? textRect : node(); }

void PulsingText::applyScale() {
  float s = curve(phase);
  if (textRect) textRect->setLocalScale({s, s, s});
}

void PulsingText::Init() { unActive(); }

void PulsingText::Move() {
  phase = 0;
  applyScale();
  Active();
  pulsing = true;
}

void PulsingText::Active() { element()->setActive(true); }
void PulsingText::unActive() { element()->setActive(false); }

void PulsingText::update() {
  if (!pulsing || turnSeconds <= 0) return;
  phase += eng::gameTime().deltaTime / turnSeconds;
  // Subtracting 1 instead of starting again at 0 keeps the overshoot, so the turns do not drift:
  // 0.98 + 0.05 goes on from 0.03.
  if (phase >= 1) phase -= 1;
  applyScale();
}
