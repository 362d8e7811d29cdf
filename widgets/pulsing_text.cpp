// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pulsing_text.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/node.h"
#include "engine/anim/curve_field.h"

void PulsingText::describe(eng::Schema<PulsingText>& s) {
  s.field("rectTxt", &PulsingText::rectTxt)
      .field("timeOneTurn", &PulsingText::timeOneTurn)
      .field("curve", &PulsingText::curve)
      .message("Init", &PulsingText::Init)
      .message("Move", &PulsingText::Move)
      .message("Active", &PulsingText::Active)
      .message("unActive", &PulsingText::unActive);
}
PLOMET_COMPONENT(PulsingText);

eng::Node* PulsingText::element() const { return rectTxt ? rectTxt : node(); }

void PulsingText::applyScale() {
  float s = curve(tm);
  if (rectTxt) rectTxt->setLocalScale({s, s, s});
}

void PulsingText::Init() { unActive(); }

void PulsingText::Move() {
  tm = 0;
  applyScale();
  Active();
  isMove = true;
}

void PulsingText::Active() { element()->setActive(true); }
void PulsingText::unActive() { element()->setActive(false); }

void PulsingText::update() {
  if (!isMove || timeOneTurn <= 0) return;
  tm += eng::gameTime().deltaTime / timeOneTurn;
  if (tm >= 1) tm -= 1;
  applyScale();
}
